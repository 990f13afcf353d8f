#pragma once

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Stream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// XML that is not well-formed, too large, or declares a document type.
class EPlatformXmlError : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// One attribute of an element; namespace declarations are not attributes here.
struct TdxXmlAttribute {
  std::string LocalName;
  std::string Prefix;
  std::string NamespaceURI;
  std::string Value;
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
  // Limits against hostile documents: a document whose elements nest deeper, or one of
  // whose texts takes more UTF-8 bytes, is refused. The text's is libxml2's own; the
  // depth is ours, far beyond libxml2's 256, at which tables nested 85 deep (which the
  // readers take, flattening them as the writers do) refused the whole file. Neither
  // libxml2's reader nor ours recurses by depth. What our writers write keeps within both.
  static constexpr int MaxDepth = 1 << 16;
  static constexpr int64_t MaxTextBytes = 10'000'000;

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
  // An attribute of the current element by its qualified name as written ("w:val", "Requires").
  std::optional<std::string> GetAttributeByName(std::string_view AQualifiedName) const;
  // The attributes of the current element in document order; empty on other nodes.
  std::vector<TdxXmlAttribute> Attributes() const;
  // The namespace bound to APrefix where the reader stands (empty prefix: the default
  // namespace); nothing when the prefix is not bound.
  std::optional<std::string> LookupNamespace(std::string_view APrefix) const;
  // Whether xml:space="preserve" is in scope at the current node.
  bool IsSpacePreserved() const;

  // Passes over the current element with its whole subtree (any other node: over that
  // node) and stands on the node after it; false at the end of the document.
  bool Skip();

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
