#pragma once

#include <dlfcn.h>

#include <string>

namespace platform {

// A shared library opened when it is first needed rather than at the program's start, and its
// functions found by name. It stays loaded to the end of the process: the libraries it serves start
// threads of their own, which must not outlive their code.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) missing_ = dlerror();
  }

  // Points the function at the library's function of this name (or at a library's it depends on).
  template <typename Function>
  void Find(Function*& function, const char* name) {
    function = handle_ == nullptr ? nullptr : reinterpret_cast<Function*>(dlsym(handle_, name));
    if (function == nullptr && missing_.empty()) missing_ = std::string(name) + " is missing";
  }

  // What was not found, empty while the library and every function asked for were there.
  const std::string& Missing() const { return missing_; }

 private:
  void* handle_;
  std::string missing_;
};

}  // namespace platform
