// The XML pull reader on libxml2's text reader.
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include <climits>
#include <mutex>

namespace {

// No network, no DTD loading, no entity substitution (none of XML_PARSE_DTDLOAD,
// XML_PARSE_DTDATTR, XML_PARSE_NOENT); libxml2's own size limits stay on.
constexpr int ReaderOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA;

std::string_view View(const xmlChar* AText) {
  return AText ? std::string_view(reinterpret_cast<const char*>(AText)) : std::string_view();
}

constexpr std::string_view XmlnsNamespace = "http://www.w3.org/2000/xmlns/";

// An attribute's value as libxml2 gives it: its one text child (entity and character
// references are resolved while parsing), or the text of all its children.
std::string ValueOf(const xmlAttr* AAttribute) {
  const xmlNode* child = AAttribute->children;
  if (!child) return {};
  if (child->type == XML_TEXT_NODE && !child->next) return std::string(View(child->content));
  xmlChar* value = xmlNodeListGetString(AAttribute->doc, child, 1);
  std::string result(View(value));
  xmlFree(value);
  return result;
}

// Takes a string libxml2 allocated.
std::optional<std::string> Owned(xmlChar* AText) {
  if (!AText) return std::nullopt;
  std::string result(View(AText));
  xmlFree(AText);
  return result;
}

void InitializeLibXml2() {
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
}

// Errors raised outside the reader's own context (the input decoders) go to libxml2's
// generic handler, which prints them; the reader reports every failure itself.
void IgnoreGenericError(void*, const char*, ...) {}

// libxml2 keeps the generic handler per thread, so each reading thread sets it.
void SilenceGenericErrors() {
  thread_local const bool silenced = [] {
    xmlSetGenericErrorFunc(nullptr, &IgnoreGenericError);
    return true;
  }();
  (void)silenced;
}

}  // namespace

struct TdxXmlReader::TImpl {
  TdxStream* Source = nullptr;
  int64_t MaxSize = 0;
  int64_t Consumed = 0;
  bool TooLarge = false;
  std::string Error;
  xmlTextReaderPtr Reader = nullptr;
  TdxXmlNodeType NodeType = TdxXmlNodeType::None;

  static int ReadInput(void* AContext, char* ABuffer, int ALength) {
    auto* self = static_cast<TImpl*>(AContext);
    try {
      const int64_t count = self->Source->Read(ABuffer, ALength);
      self->Consumed += count;
      if (self->Consumed <= self->MaxSize) return static_cast<int>(count);
      self->TooLarge = true;
    } catch (const EPlatformException& e) {
      self->Error = e.what();
    }
    return -1;
  }

  static void OnError(void* AContext, xmlErrorPtr AError) {
    auto* self = static_cast<TImpl*>(AContext);
    if (!self->Error.empty() || !AError || AError->level < XML_ERR_ERROR) return;
    std::string message = AError->message ? AError->message : "unknown error";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    self->Error = message + " (line " + std::to_string(AError->line) + ")";
  }

  [[noreturn]] void Fail() const {
    if (TooLarge)
      throw EPlatformXmlError(u"The XML document is larger than " + IntToStr(MaxSize) + u" bytes.");
    throw EPlatformXmlError(u"The XML document is not valid: " + Utf8ToUtf16(Error.empty() ? "unknown error" : Error));
  }

  // Takes the result of a libxml2 move: raises on malformed input, false at the end.
  bool Advance(int AResult);

  // The current element, whose attributes are read in place; none on other nodes.
  const xmlNode* Element() const {
    if (NodeType != TdxXmlNodeType::Element) return nullptr;
    const xmlNode* node = xmlTextReaderCurrentNode(Reader);
    return node && node->type == XML_ELEMENT_NODE ? node : nullptr;
  }
  // libxml2's own lookups, for namespace declarations (which are not attributes in place).
  std::optional<std::string> LibXml2Attribute(std::string_view ALocalName, std::string_view ANamespaceURI) const {
    if (NodeType != TdxXmlNodeType::Element) return std::nullopt;
    const std::string name(ALocalName);
    const std::string uri(ANamespaceURI);
    return Owned(xmlTextReaderGetAttributeNs(Reader, reinterpret_cast<const xmlChar*>(name.c_str()),
                                             uri.empty() ? nullptr : reinterpret_cast<const xmlChar*>(uri.c_str())));
  }
  std::optional<std::string> LibXml2AttributeByName(std::string_view AQualifiedName) const {
    if (NodeType != TdxXmlNodeType::Element) return std::nullopt;
    const std::string name(AQualifiedName);
    return Owned(xmlTextReaderGetAttribute(Reader, reinterpret_cast<const xmlChar*>(name.c_str())));
  }

  static TdxXmlNodeType Translate(int AType) {
    switch (AType) {
      case XML_READER_TYPE_ELEMENT: return TdxXmlNodeType::Element;
      case XML_READER_TYPE_END_ELEMENT: return TdxXmlNodeType::EndElement;
      case XML_READER_TYPE_TEXT:
      case XML_READER_TYPE_CDATA: return TdxXmlNodeType::Text;
      case XML_READER_TYPE_WHITESPACE:
      case XML_READER_TYPE_SIGNIFICANT_WHITESPACE: return TdxXmlNodeType::Whitespace;
      default: return TdxXmlNodeType::Other;
    }
  }
};

TdxXmlReader::TdxXmlReader(TdxStream& AStream, int64_t AMaxSize) : FImpl(std::make_unique<TImpl>()) {
  InitializeLibXml2();
  SilenceGenericErrors();
  FImpl->Source = &AStream;
  FImpl->MaxSize = AMaxSize;
  FImpl->Reader = xmlReaderForIO(&TImpl::ReadInput, nullptr, FImpl.get(), nullptr, nullptr, ReaderOptions);
  if (!FImpl->Reader) FImpl->Fail();
  xmlTextReaderSetStructuredErrorHandler(FImpl->Reader, &TImpl::OnError, FImpl.get());
}

TdxXmlReader::~TdxXmlReader() { xmlFreeTextReader(FImpl->Reader); }

bool TdxXmlReader::Read() { return FImpl->Advance(xmlTextReaderRead(FImpl->Reader)); }

bool TdxXmlReader::Skip() {
  // On an element's start the reader's "next" passes its subtree; elsewhere it is a read.
  if (FImpl->NodeType != TdxXmlNodeType::Element) return Read();
  return FImpl->Advance(xmlTextReaderNext(FImpl->Reader));
}

bool TdxXmlReader::TImpl::Advance(int AResult) {
  // An error libxml2 recovers from (a prefix without a namespace) reaches only the
  // handler; the document is malformed all the same.
  if (AResult < 0 || TooLarge || !Error.empty()) Fail();
  if (AResult == 0) {
    NodeType = TdxXmlNodeType::None;
    return false;
  }
  const int type = xmlTextReaderNodeType(Reader);
  if (type == XML_READER_TYPE_DOCUMENT_TYPE)
    throw EPlatformXmlError(u"XML documents with a document type declaration are not accepted.");
  NodeType = Translate(type);
  return true;
}

TdxXmlNodeType TdxXmlReader::NodeType() const { return FImpl->NodeType; }

int TdxXmlReader::Depth() const { return xmlTextReaderDepth(FImpl->Reader); }

bool TdxXmlReader::IsEmptyElement() const { return xmlTextReaderIsEmptyElement(FImpl->Reader) == 1; }

std::string_view TdxXmlReader::LocalName() const { return View(xmlTextReaderConstLocalName(FImpl->Reader)); }

std::string_view TdxXmlReader::Prefix() const { return View(xmlTextReaderConstPrefix(FImpl->Reader)); }

std::string_view TdxXmlReader::NamespaceURI() const { return View(xmlTextReaderConstNamespaceUri(FImpl->Reader)); }

std::string_view TdxXmlReader::Name() const { return View(xmlTextReaderConstName(FImpl->Reader)); }

std::string_view TdxXmlReader::Value() const { return View(xmlTextReaderConstValue(FImpl->Reader)); }

std::optional<std::string> TdxXmlReader::GetAttribute(std::string_view ALocalName, std::string_view ANamespaceURI) const {
  const xmlNode* element = FImpl->Element();
  if (!element || ANamespaceURI == XmlnsNamespace) return FImpl->LibXml2Attribute(ALocalName, ANamespaceURI);
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
    if (View(attribute->name) == ALocalName && View(attribute->ns ? attribute->ns->href : nullptr) == ANamespaceURI)
      return ValueOf(attribute);
  return std::nullopt;
}

std::optional<std::string> TdxXmlReader::GetAttributeByName(std::string_view AQualifiedName) const {
  const xmlNode* element = FImpl->Element();
  const size_t colon = AQualifiedName.find(':');
  const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : AQualifiedName.substr(0, colon);
  if (!element || prefix == "xmlns" || AQualifiedName == "xmlns") return FImpl->LibXml2AttributeByName(AQualifiedName);
  if (prefix.empty()) return GetAttribute(AQualifiedName);
  // The prefix stands for its namespace where the element is, as libxml2 resolves it.
  const std::string prefixText(prefix);
  const xmlNs* ns = xmlSearchNs(element->doc, const_cast<xmlNode*>(element), reinterpret_cast<const xmlChar*>(prefixText.c_str()));
  if (!ns) return std::nullopt;
  return GetAttribute(AQualifiedName.substr(colon + 1), View(ns->href));
}

std::vector<TdxXmlAttribute> TdxXmlReader::Attributes() const {
  std::vector<TdxXmlAttribute> result;
  if (FImpl->NodeType != TdxXmlNodeType::Element) return result;
  xmlTextReaderPtr reader = FImpl->Reader;
  for (int more = xmlTextReaderMoveToFirstAttribute(reader); more == 1; more = xmlTextReaderMoveToNextAttribute(reader)) {
    if (xmlTextReaderIsNamespaceDecl(reader) == 1) continue;
    result.push_back({std::string(View(xmlTextReaderConstLocalName(reader))), std::string(View(xmlTextReaderConstPrefix(reader))),
                      std::string(View(xmlTextReaderConstNamespaceUri(reader))), std::string(View(xmlTextReaderConstValue(reader)))});
  }
  xmlTextReaderMoveToElement(reader);
  return result;
}

std::optional<std::string> TdxXmlReader::LookupNamespace(std::string_view APrefix) const {
  const std::string prefix(APrefix);
  return Owned(xmlTextReaderLookupNamespace(FImpl->Reader, prefix.empty() ? nullptr : reinterpret_cast<const xmlChar*>(prefix.c_str())));
}

bool TdxXmlReader::IsSpacePreserved() const {
  // The text reader keeps the current node's ancestors, so the inherited value is there.
  xmlNodePtr node = xmlTextReaderCurrentNode(FImpl->Reader);
  if (node && node->type != XML_ELEMENT_NODE) node = node->parent;  // the lookup starts at an element
  return node && node->type == XML_ELEMENT_NODE && xmlNodeGetSpacePreserve(node) == 1;
}
