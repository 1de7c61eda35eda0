#pragma once
// Typed letters become their Turkish upper case before the edit takes them,
// so that whatever listens to the edit (a binder writing the field) sees the
// upper-case text only.
class QWidget;

namespace kf {

// Installs the filter on the widget (a line edit, a combo box's edit); it
// lives as long as the widget.
void BuyukHarfYazdir(QWidget* edit);

} // namespace kf
