#include "core/Zaznamy.h"

const QString ZiadnyDruhProd = QStringLiteral(" ");

QDate PrazdnyDatum()
{
    return QDate(1899, 12, 30);
}

bool JePrazdnyDatum(const QDate &datum)
{
    return !datum.isValid() || datum == PrazdnyDatum();
}

// The initial values of the members are the emptied state.
void TZviera::Vynuluj()
{
    *this = TZviera{};
}

void TPrisun::Vynuluj()
{
    *this = TPrisun{};
}

void TOdsun::Vynuluj()
{
    *this = TOdsun{};
}
