#pragma once

class QApplication;

// The program's start-up sequence and event loop; returns the exit code.
int spustiProgram(int argc, char **argv);

// Qt's own texts (standard buttons, file and print dialogs) in Slovak, and Slovak dates and numbers.
void nastavSlovencinu(QApplication &aplikacia);
