#pragma once

#include "platform/Platform.Xml.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TdxStream;

struct TdxXmlWriterSettings {
  bool Indent = false;
  // Drops the characters XML 1.0 forbids (controls other than tab, line feed and
  // carriage return, U+FFFE, U+FFFF, lone surrogates) from text and attribute values,
  // so that no model text can make a part ill-formed.
  bool CheckCharacters = true;
  bool WriteDeclaration = true;  // <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
};

// A forward-only writer of one UTF-8 XML document onto a stream, on libxml2's
// xmlTextWriter. Namespaces are declared where they come into scope and only there:
// an element or attribute whose prefix is already bound to its namespace by an
// enclosing element declares nothing. Names and values are UTF-8 unless the overload
// takes UTF-16. Misuse (an attribute after content, closing more than was opened)
// raises EPlatformXmlError.
class TdxXmlWriter {
public:
  explicit TdxXmlWriter(TdxStream& AStream, const TdxXmlWriterSettings& ASettings = {});
  ~TdxXmlWriter();
  TdxXmlWriter(const TdxXmlWriter&) = delete;
  TdxXmlWriter& operator=(const TdxXmlWriter&) = delete;

  // An empty prefix with a namespace binds the default namespace; an empty namespace
  // takes the one the prefix is bound to in scope.
  void WriteStartElement(std::string_view APrefix, std::string_view ALocalName, std::string_view ANamespaceURI);
  // An element without prefix, in the default namespace in scope.
  void WriteStartElement(std::string_view ALocalName) { WriteStartElement({}, ALocalName, {}); }
  // Closes the innermost open element (as an empty element when it has no content).
  void WriteEndElement();

  void WriteAttributeString(std::string_view APrefix, std::string_view ALocalName, std::string_view ANamespaceURI,
                            std::string_view AValue);
  void WriteAttributeString(std::string_view APrefix, std::string_view ALocalName, std::string_view ANamespaceURI,
                            std::u16string_view AValue);
  // An attribute without prefix or namespace.
  void WriteAttributeString(std::string_view ALocalName, std::string_view AValue) {
    WriteAttributeString({}, ALocalName, {}, AValue);
  }
  void WriteAttributeString(std::string_view ALocalName, std::u16string_view AValue) {
    WriteAttributeString({}, ALocalName, {}, AValue);
  }
  // Declares APrefix (empty: the default namespace) on the open element, unless it is
  // already bound to ANamespaceURI in scope.
  void WriteNamespaceDeclaration(std::string_view APrefix, std::string_view ANamespaceURI);

  // Element content; the markup characters are escaped.
  void WriteString(std::string_view AText);
  void WriteString(std::u16string_view AText);

  // The namespace APrefix is bound to where the writer stands.
  std::optional<std::string> LookupNamespace(std::string_view APrefix) const;
  // Open elements.
  int Depth() const;
  // Closes what is still open and writes everything out to the stream.
  void Flush();

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

// AText without the characters XML 1.0 forbids; valid UTF-8 in, valid UTF-8 out
// (bytes that are no UTF-8 are dropped as well).
std::string RemoveIllegalXmlCharacters(std::string_view AText);
