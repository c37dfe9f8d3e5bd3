#pragma once

class QGridLayout;
class QLineEdit;
class QToolButton;
class QWidget;
class PoleDatumu;
class ZoznamCiselnika;

// "..." beside the farm field of both arrival windows; a click leaves the focus in the field.
QToolButton *TlacidloNajdiFarmu(QWidget *okno);

// The rows above the animal group of both arrival windows: the event, the arrival date, the farm
// with its picker and the state the animal comes from. The labels are created here, after the fields.
QGridLayout *MriezkaMiestaPrisunu(QWidget *okno, QWidget *udalost, PoleDatumu *datum, QLineEdit *farma,
                                  QToolButton *najdiFarmu, ZoznamCiselnika *stat);
