#pragma once
// F10 on a money edit: opens the calculator beside the edit and writes a
// transferred result into the edit's field.
class QWidget;

namespace kf {

class Field;

// Nothing happens (false) unless the edit has the focus, is enabled and not
// read-only and `atla` is false. The calculator's left edge is placed at
// yatayOfset + the edit's right edge, its top at dikeyOfset + the edit's top
// (the offsets turn the edit's coordinates into screen coordinates). True
// when the user transferred a result. The focus goes back to the edit.
bool HesapMakinasiAc(Field& ondalikAlan, QWidget* edit, bool atla, int dikeyOfset, int yatayOfset,
                     QWidget* sahipForm);
bool HesapMakinasiAcCurrency(Field& paraAlan, QWidget* edit, bool atla, int dikeyOfset, int yatayOfset,
                             QWidget* sahipForm);

} // namespace kf
