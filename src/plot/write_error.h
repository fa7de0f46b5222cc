#pragma once
// WriteError: a file could not be written. what() names the file and the reason, in words a user
// can act on.

#include <stdexcept>
#include <string>

namespace plot {

class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace plot
