#pragma once

#include <QObject>
#include <QString>

// The current own farm: the one the windows work on. Every window that needs it is given
// this object; the main window answers its change by updating its label.
class AktualnaFarma : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    int AktualnaFarmaId() const { return m_id; }
    const QString &AktualnaCisFarmy() const { return m_cislo; }
    const QString &AktualnaFarmaNazov() const { return m_nazov; }

    void nastav(int farmaId, const QString &cisFarmy, const QString &nazov);

signals:
    void zmenena();

private:
    int m_id = 0;
    QString m_cislo;
    QString m_nazov;
};

// "The register changed": a window that wrote movements says so, and the main window
// rebuilds its tree.
class ZmenaRegistra : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void oznam() { emit registerZmeneny(); }

signals:
    void registerZmeneny();
};
