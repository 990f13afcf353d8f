#pragma once

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Stream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// XML that is not well-formed, too large, or declares a document type.
class EPlatformXmlError : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

enum class TdxXmlNodeType : uint8_t {
  None,        // before the first Read and after the last
  Element,     // a start tag, or an empty element (IsEmptyElement)
  EndElement,
  Text,        // character data and CDATA sections
  Whitespace,  // white space between elements, also where it is significant
  Other        // comments, processing instructions
};

// A forward-only pull reader of one XML document. Documents are untrusted: nothing
// is fetched from the network, no external DTD is loaded, no entity is expanded
// (a document with a document type declaration is refused altogether) and the
// input is limited in size. Names and values are UTF-8 and stay valid until the
// next Read.
class TdxXmlReader {
public:
  static constexpr int64_t DefaultMaxSize = int64_t{256} << 20;

  // Reads from AStream's position; more than AMaxSize bytes raise EPlatformXmlError.
  explicit TdxXmlReader(TdxStream& AStream, int64_t AMaxSize = DefaultMaxSize);
  ~TdxXmlReader();
  TdxXmlReader(const TdxXmlReader&) = delete;
  TdxXmlReader& operator=(const TdxXmlReader&) = delete;

  // Moves to the next node; false at the end of the document. Malformed input
  // raises EPlatformXmlError.
  bool Read();

  TdxXmlNodeType NodeType() const;
  // 0 for the document element.
  int Depth() const;
  bool IsEmptyElement() const;
  std::string_view LocalName() const;
  std::string_view Prefix() const;
  std::string_view NamespaceURI() const;
  // The qualified name, prefix included.
  std::string_view Name() const;
  // The text of a text or white-space node, with entity and character references resolved.
  std::string_view Value() const;
  // An attribute of the current element by local name and namespace (empty for an
  // attribute without a prefix).
  std::optional<std::string> GetAttribute(std::string_view ALocalName, std::string_view ANamespaceURI = {}) const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
