// Every control of a window carries its window name, by which the tests find it.
#pragma once

#include <QString>
#include <utility>

namespace gui {

/// A new Control made from arguments, named name.
template <typename Control, typename... Arguments>
Control* Named(const QString& name, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

} // namespace gui
