#pragma once

class QApplication;

// The program's looks beyond the style: a field that cannot be changed shows the window's
// colour instead of the white of an entry field.
void NastavVzhlad(QApplication &aplikacia);
