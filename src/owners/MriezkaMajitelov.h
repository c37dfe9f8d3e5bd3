#pragma once

#include "widgets/MriezkaDotazu.h"

// The owners grid, edited in place: typing or F2 opens a cell, Enter or leaving it keeps the
// text in the row. The navigator's buttons take no focus, so a cell may still be open when
// one is pressed; its text belongs to the row they act on.
class MriezkaMajitelov : public MriezkaDotazu
{
    Q_OBJECT

public:
    explicit MriezkaMajitelov(QWidget *rodic = nullptr);

    bool upravujeBunku() const { return state() == EditingState; }
    // Puts the text of an open cell into the row and closes the cell.
    void potvrdBunku();

signals:
    // The user changed the text of an open cell of the row: the row is in editing from then on.
    void bunkaZmenena(int riadok);
};
