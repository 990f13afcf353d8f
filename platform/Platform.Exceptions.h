#pragma once

#include <exception>
#include <string>

// The root of every exception the program raises: a UTF-16 message, also
// available as UTF-8 through what().
class EPlatformException : public std::exception {
public:
  explicit EPlatformException(std::u16string AMessage);
  const std::u16string& Message() const { return FMessage; }
  const char* what() const noexcept override { return FUtf8Message.c_str(); }

private:
  std::u16string FMessage;
  std::string FUtf8Message;
};

// What the user reads of a failure: the message of the program's own exceptions, the
// program's text for running out of memory, the library's text of any other.
std::u16string ExceptionMessage(const std::exception& AError);

// The silent abort: ends an operation the user cancelled, and is shown to nobody.
class EPlatformAbort : public EPlatformException {
public:
  EPlatformAbort() : EPlatformException(u"Operation aborted") {}
};

// A path that has no implementation.
class EPlatformNotImplemented : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// An operation called in a state that does not allow it.
class EPlatformInvalidOperation : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// A virtual operation that the object's class leaves unimplemented.
class EPlatformAbstractError : public EPlatformException {
public:
  EPlatformAbstractError() : EPlatformException(u"Abstract Error") {}
};

// An object that is not of the class a cast asks for.
class EPlatformInvalidCast : public EPlatformException {
public:
  EPlatformInvalidCast() : EPlatformException(u"Invalid class typecast") {}
};

// An argument the callee cannot accept.
class EPlatformArgument : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// A required argument that was not given; the message is the argument's name.
class EArgumentNilException : public EPlatformArgument {
public:
  using EPlatformArgument::EPlatformArgument;
};

// An operation the object does not offer.
class ENotSupportedException : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// A text that does not convert to the asked type, or a format string that does
// not fit its arguments.
class EPlatformConversion : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};
