#pragma once
#include <QLineEdit>

namespace kf {

// A search box: every typed letter becomes its Turkish upper case.
class BuyukHarfEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit BuyukHarfEdit(QWidget* parent = nullptr);
};

} // namespace kf
