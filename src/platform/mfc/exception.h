// The framework's exceptions. They are thrown by value; lack of memory is std::bad_alloc.
#pragma once

#include <stdexcept>

class CException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An operation on a file failed.
class CFileException : public CException {
 public:
  using CException::CException;
};

// An index lay outside its array.
class CInvalidArgException : public CException {
 public:
  using CException::CException;
};
