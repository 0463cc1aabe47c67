/*
 * Turns each kind of failure into a UserError carrying finished catalogue text. Paths arrive as
 * UTF-8 and pass straight through, while text that failed to convert is still Windows-1250 and
 * goes through cp1250::toUtf8 first, so that the whole message has one encoding.
 */
#include "practice/user_error.h"

#include "practice/cp1250.h"
#include "practice/messages.h"

UserError UserError::cannotOpenFile(const std::string& utf8Path, FileFault fault) {
    return UserError(messages::cannotOpen(utf8Path, fault));
}

UserError UserError::unableToWrite(const std::string& utf8Path, FileFault fault) {
    return UserError(messages::cannotWrite(utf8Path, fault));
}

UserError UserError::notValidInteger(const std::string& text) {
    return UserError(messages::notValidInteger(cp1250::toUtf8(text)));
}

UserError UserError::notValidFloat(const std::string& text) {
    return UserError(messages::notValidNumber(cp1250::toUtf8(text)));
}

UserError UserError::rangeCheck() {
    return UserError(messages::internalRange());
}

UserError UserError::bitmapNotValid(const std::string& utf8Path) {
    return UserError(messages::pictureNotValid(utf8Path));
}
