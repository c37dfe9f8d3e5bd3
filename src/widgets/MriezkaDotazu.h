#pragma once

#include <QTableView>

// A read-only grid of a query's rows (RiadkyDotazu): whole rows are selected, and each
// time the rows are replaced every column is made as wide as its title and the widest of
// its first values, so no title or typical value is cut.
class MriezkaDotazu : public QTableView
{
    Q_OBJECT

public:
    explicit MriezkaDotazu(QWidget *rodic = nullptr);

    void setModel(QAbstractItemModel *model) override;
    void prisposobStlpce();

private:
    int sirkaStlpca(int stlpec, int pocetRiadkov) const;
};
