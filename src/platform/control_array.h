#pragma once
// Controls of one kind and role addressed by an index, as the windows were designed. Element 0 is made
// with the window; further elements are loaded at run time as hidden copies of it.
#include <QMap>
#include <functional>

template <typename Control> class ControlArray {
public:
    using Factory = std::function<Control*(int index)>;

    void setFactory(Factory f) { factory_ = std::move(f); }
    void add(int index, Control* c) { items_.insert(index, c); }
    // Creates element index with the factory (hidden until shown).
    Control* load(int index) {
        Control* c = factory_(index);
        c->hide();
        items_.insert(index, c);
        return c;
    }
    Control* operator[](int index) const { return items_.value(index, nullptr); }
    Control* at(int index) const { return items_.value(index, nullptr); }
    bool contains(int index) const { return items_.contains(index); }
    int count() const { return static_cast<int>(items_.size()); }
    int lbound() const { return items_.isEmpty() ? 0 : items_.firstKey(); }
    int ubound() const { return items_.isEmpty() ? -1 : items_.lastKey(); }
    // The index of a control, or -1.
    int indexOf(const Control* c) const {
        for (auto it = items_.cbegin(); it != items_.cend(); ++it)
            if (it.value() == c) return it.key();
        return -1;
    }

private:
    Factory factory_;
    QMap<int, Control*> items_;
};
