#pragma once

#include <QString>

#include <optional>

class QWidget;

struct VybranaFarma
{
    QString CisFarmy;
    QString Nazov;
};

// The national farm list as a picker: every window where a farm number is typed in
// opens it the same way. Nothing is returned when the user closes it without a choice.
class VyberFarmy
{
public:
    virtual ~VyberFarmy() = default;
    virtual std::optional<VybranaFarma> VyberFarmu(QWidget *rodic) = 0;
};
