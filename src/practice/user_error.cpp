#include "user_error.h"

#include "cp1250.h"

UserError UserError::notValidInteger(const std::string& text) {
    return UserError("'" + cp1250::toUtf8(text) + "' is not a valid integer value");
}

UserError UserError::notValidFloat(const std::string& text) {
    return UserError("'" + cp1250::toUtf8(text) + "' is not a valid floating point value");
}
