#pragma once

#include <stdexcept>
#include <string>

// Raised where the arithmetic would divide by zero, take 0/0 or overflow, so that no infinity or
// NaN ever reaches the screen. The application's general error handler shows what() followed by a
// full stop.
class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static FloatingPointError divisionByZero() {
        return FloatingPointError("Floating point division by zero");
    }
    static FloatingPointError invalidOperation() {
        return FloatingPointError("Invalid floating point operation");
    }
    static FloatingPointError overflow() { return FloatingPointError("Floating point overflow"); }
};
