#pragma once

#include <QString>

#include <optional>

class QWidget;

// The owners table as a picker: the departure windows (the buyer) and the import (the owner
// of the arriving animals) open it the same way. The ICO_RC of the chosen owner; nothing
// when the user closes it without a choice.
class VyberMajitela
{
public:
    virtual ~VyberMajitela() = default;
    virtual std::optional<QString> VyberIcoMajitela(QWidget *rodic) = 0;
};
