#pragma once

#include <QDialog>

class QLabel;
class TDataModuleHlavny;

// "O programe": the product, the species, the version from the INI file and who makes it.
class TFormOPrograme : public QDialog
{
    Q_OBJECT

public:
    TFormOPrograme(TDataModuleHlavny &dm, const QString &cestaIni, QWidget *parent = nullptr);

    QLabel *LabelProdukt = nullptr;
    QLabel *LabelRegister = nullptr;
    QLabel *LabelVerzia = nullptr;
    QLabel *ImageLogo = nullptr;
    QLabel *ImageDruh = nullptr;
};
