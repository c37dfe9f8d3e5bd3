#pragma once

#include <QString>

#include <stdexcept>

// A report that cannot be produced; the text is meant for the holder.
class ChybaZostavy : public std::runtime_error
{
public:
    explicit ChybaZostavy(const QString &text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};
