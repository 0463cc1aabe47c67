#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

// Raised where a test looks for a control that is not there (renamed, say).
// GoogleTest reports it as the failure of that test and goes on with the
// next, where a null pointer would crash the whole test program.
class MissingControl : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The child of `parent` named `name` (Latin-1) of type T, or MissingControl.
template <typename T> T* requireChild(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw MissingControl(std::string("no ") + T::staticMetaObject.className() + " named " + name);
    return found;
}
