#pragma once

class QDialog;
class QPushButton;
class QString;

// "&Koniec" of a dialog: closes it. Only Tab gives it the focus, so a click leaves the focused
// field where it is and runs no exit check: a refused field never keeps a window open.
QPushButton *TlacidloKoniec(QDialog *okno, const QString &meno);
