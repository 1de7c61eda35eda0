#pragma once
// A report screen's buttons off for a run, on again however it ends (a
// database error or İptal included).
#include <functional>

namespace kf {

class ButonlarKapali {
public:
    explicit ButonlarKapali(const std::function<void(bool)>& dugmeler) : dugmeler_(dugmeler)
    {
        if (dugmeler_) dugmeler_(false);
    }
    ~ButonlarKapali()
    {
        if (dugmeler_) dugmeler_(true);
    }
    ButonlarKapali(const ButonlarKapali&) = delete;
    ButonlarKapali& operator=(const ButonlarKapali&) = delete;

private:
    const std::function<void(bool)>& dugmeler_;
};

} // namespace kf
