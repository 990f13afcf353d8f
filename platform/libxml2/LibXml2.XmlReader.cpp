// The XML pull reader on libxml2's text reader. A thread of the reader's own parses ahead
// of the caller and hands over the nodes in chunks: parsing took a third of a large
// document's load, and the caller's work on the nodes now runs beside it.
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlreader.h>

#include <algorithm>
#include <array>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// No network, no DTD loading, no entity substitution (none of XML_PARSE_DTDLOAD,
// XML_PARSE_DTDATTR, XML_PARSE_NOENT); libxml2's own size limits stay on.
constexpr int ReaderOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA;

std::string_view View(const xmlChar* AText) {
  return AText ? std::string_view(reinterpret_cast<const char*>(AText)) : std::string_view();
}

constexpr std::string_view XmlnsNamespace = "http://www.w3.org/2000/xmlns/";
constexpr std::string_view XmlNamespace = "http://www.w3.org/XML/1998/namespace";

// An attribute's value as libxml2 gives it: its one text child (entity and character
// references are resolved while parsing), or the text of all its children.
void AppendValueOf(const xmlAttr* AAttribute, std::string& AText) {
  const xmlNode* child = AAttribute->children;
  if (!child) return;
  if (child->type == XML_TEXT_NODE && !child->next) {
    AText += View(child->content);
    return;
  }
  xmlChar* value = xmlNodeListGetString(AAttribute->doc, child, 1);
  AText += View(value);
  xmlFree(value);
}

void InitializeLibXml2() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    xmlParserMaxDepth = TdxXmlReader::MaxDepth;
  });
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

// Text that a chunk keeps: libxml2's interned names (stable while the reader lives) are
// kept as they are, values are copied into the chunk.
struct TText {
  const char* Interned = nullptr;
  uint32_t Offset = 0;
  uint32_t Length = 0;
};

struct TNamespace {
  const char* Prefix;  // null for the default namespace
  const char* Href;
};

struct TAttribute {
  const char* LocalName;
  const char* Prefix;
  const char* NamespaceURI;
  TText Value;
};

struct TNode {
  TdxXmlNodeType Type = TdxXmlNodeType::None;
  bool Empty = false;
  bool SpacePreserved = false;
  int Depth = 0;
  const char* LocalName = nullptr;
  const char* Prefix = nullptr;
  const char* NamespaceURI = nullptr;
  const char* Name = nullptr;
  TText Value;
  uint32_t FirstAttribute = 0;
  uint32_t AttributeCount = 0;
  uint32_t FirstNamespace = 0;
  uint32_t NamespaceCount = 0;
};

// Nodes handed over at once; the last chunk of a document says how it ended.
struct TChunk {
  std::vector<TNode> Nodes;
  std::vector<TAttribute> Attributes;
  std::vector<TNamespace> Namespaces;
  std::string Text;
  bool Last = false;
  std::u16string Failure;  // why reading stopped after the last node; empty at the document's end

  void Clear() {
    Nodes.clear();
    Attributes.clear();
    Namespaces.clear();
    Text.clear();
    Last = false;
    Failure.clear();
  }
  std::string_view View(const TText& AText) const {
    return AText.Interned ? std::string_view(AText.Interned) : std::string_view(Text).substr(AText.Offset, AText.Length);
  }
};

constexpr size_t ChunkNodes = 2048;
constexpr size_t ChunkText = size_t{256} << 10;
constexpr size_t ChunksAhead = 4;
constexpr size_t InputBlock = size_t{64} << 10;
constexpr size_t InputAhead = 8;

}  // namespace

struct TdxXmlReader::TImpl {
  TdxStream* Source = nullptr;
  int64_t MaxSize = 0;
  xmlTextReaderPtr Reader = nullptr;

  // The parsing thread's own (and the caller's until it starts).
  std::vector<char> Block;  // the input being parsed
  size_t InputOffset = 0;
  int64_t Consumed = 0;
  bool TooLarge = false;
  std::string Error;
  std::vector<int8_t> SpaceByDepth;  // xml:space of the open elements: 1 preserve, 0 default, -1 none
  struct TKeptText {
    const char* Source;
    const char* Interned;
  };
  std::array<TKeptText, 8> KeptTexts{};
  size_t NextKeptText = 0;

  // Shared, under Lock.
  std::mutex Lock;
  std::condition_variable Changed;
  std::deque<std::unique_ptr<TChunk>> Ready;
  std::vector<std::unique_ptr<TChunk>> Spare;
  bool Stopping = false;
  // The input, read from the stream by the caller's thread only (the stream is the caller's,
  // who may look at its position), a few blocks ahead of the parser.
  std::deque<std::vector<char>> Input;
  bool InputEnded = false;
  std::string InputError;
  bool InputWanted = false;
  // The parser thread stopped without a last chunk (it could not make one).
  bool ParserFailed = false;

  // The caller's own.
  std::unique_ptr<TChunk> Current;
  size_t Index = 0;
  const TNode* Node = &NoNode;
  bool Ended = false;
  struct TScopeEntry {
    int Depth;
    std::optional<std::string> Prefix;
    std::string Href;
  };
  std::vector<TScopeEntry> Scope;  // namespace declarations of the current node's elements
  std::string QualifiedName;       // the current element's, once asked
  static const TNode NoNode;

  std::thread Parser;

  static int ReadInput(void* AContext, char* ABuffer, int ALength) {
    auto* self = static_cast<TImpl*>(AContext);
    if (self->InputOffset == self->Block.size()) {
      const int taken = self->TakeInput();
      if (taken <= 0) return taken;
    }
    const size_t count = std::min(static_cast<size_t>(ALength), self->Block.size() - self->InputOffset);
    std::memcpy(ABuffer, self->Block.data() + self->InputOffset, count);
    self->InputOffset += count;
    self->Consumed += static_cast<int64_t>(count);
    if (self->Consumed <= self->MaxSize) return static_cast<int>(count);
    self->TooLarge = true;
    return -1;
  }
  int TakeInput();
  void Feed();

  static void OnError(void* AContext, xmlErrorPtr AError) {
    auto* self = static_cast<TImpl*>(AContext);
    if (!self->Error.empty() || !AError || AError->level < XML_ERR_ERROR) return;
    std::string message = AError->message ? AError->message : "unknown error";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    self->Error = message + " (line " + std::to_string(AError->line) + ")";
  }

  std::u16string FailureMessage() const {
    if (TooLarge) return u"The XML document is larger than " + IntToStr(MaxSize) + u" bytes.";
    return u"The XML document is not valid: " + Utf8ToUtf16(Error.empty() ? "unknown error" : Error);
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

  // The parsing thread.
  void Parse();
  void ParseChunks();
  bool ParseChunk(TChunk& AChunk);
  void Record(TChunk& AChunk, TdxXmlNodeType AType);
  void RecordElement(TChunk& AChunk, TNode& ANode, const xmlNode* AElement);
  const char* Kept(const xmlChar* AText);
  const char* Interned(const xmlChar* AText) const {
    return AText ? reinterpret_cast<const char*>(xmlTextReaderConstString(Reader, AText)) : nullptr;
  }
  TText Copied(TChunk& AChunk, const xmlChar* AText) const {
    TText text;
    if (!AText) {
      text.Interned = "";
      return text;
    }
    text.Offset = static_cast<uint32_t>(AChunk.Text.size());
    AChunk.Text += View(AText);
    text.Length = static_cast<uint32_t>(AChunk.Text.size() - text.Offset);
    return text;
  }

  // The caller's side.
  bool Next();
  void EnterScope();
  const TChunk& Chunk() const { return *Current; }
  std::optional<std::string> NamespaceDeclaration(std::optional<std::string_view> APrefix) const;
  std::optional<std::string> ResolvedNamespace(std::optional<std::string_view> APrefix) const;
};

const TNode TdxXmlReader::TImpl::NoNode{};

// Moves the parser to its next block of input: 1, or 0 at the input's end, -1 when reading
// failed (Error says why) or the reader is closing.
int TdxXmlReader::TImpl::TakeInput() {
  std::unique_lock<std::mutex> guard(Lock);
  InputWanted = true;
  Changed.notify_all();
  Changed.wait(guard, [&] { return Stopping || !Input.empty() || InputEnded; });
  InputWanted = false;
  if (Stopping) return -1;
  if (Input.empty()) {
    if (InputError.empty()) return 0;
    if (Error.empty()) Error = InputError;
    return -1;
  }
  Block = std::move(Input.front());
  Input.pop_front();
  InputOffset = 0;
  return 1;
}

// Reads the stream ahead of the parser, on the caller's thread.
void TdxXmlReader::TImpl::Feed() {
  for (;;) {
    {
      std::lock_guard<std::mutex> guard(Lock);
      if (InputEnded || Input.size() >= InputAhead) return;
    }
    std::vector<char> block(InputBlock);
    int64_t count = 0;
    std::string error;
    try {
      count = Source->Read(block.data(), static_cast<int64_t>(block.size()));
    } catch (const EPlatformException& e) {
      error = e.what();
      if (error.empty()) error = "unknown error";
    }
    {
      std::lock_guard<std::mutex> guard(Lock);
      if (count > 0 && error.empty()) {
        block.resize(static_cast<size_t>(count));
        Input.push_back(std::move(block));
      } else {
        InputEnded = true;
        InputError = error;
      }
    }
    Changed.notify_all();
  }
}

// The parser thread: anything it throws ends the document for the caller, who would
// otherwise wait for a chunk that never comes.
void TdxXmlReader::TImpl::Parse() {
  try {
    SilenceGenericErrors();
    ParseChunks();
  } catch (...) {
    {
      std::lock_guard<std::mutex> guard(Lock);
      ParserFailed = true;
    }
    Changed.notify_all();
  }
}

void TdxXmlReader::TImpl::ParseChunks() {
  for (;;) {
    std::unique_ptr<TChunk> chunk;
    {
      std::unique_lock<std::mutex> guard(Lock);
      Changed.wait(guard, [&] { return Stopping || Ready.size() < ChunksAhead; });
      if (Stopping) return;
      if (!Spare.empty()) {
        chunk = std::move(Spare.back());
        Spare.pop_back();
      }
    }
    if (!chunk) chunk = std::make_unique<TChunk>();
    chunk->Clear();
    try {
      chunk->Last = !ParseChunk(*chunk);
    } catch (const std::exception& e) {
      chunk->Last = true;
      chunk->Failure = u"The XML document is not valid: " + Utf8ToUtf16(e.what());
    } catch (...) {
      chunk->Last = true;
      chunk->Failure = u"The XML document is not valid: unknown error";
    }
    const bool last = chunk->Last;
    {
      std::lock_guard<std::mutex> guard(Lock);
      Ready.push_back(std::move(chunk));
    }
    Changed.notify_all();
    if (last) return;
  }
}

// Fills AChunk; false once the document ended or failed (AChunk's Failure says which).
bool TdxXmlReader::TImpl::ParseChunk(TChunk& AChunk) {
  while (AChunk.Nodes.size() < ChunkNodes && AChunk.Text.size() < ChunkText) {
    const int result = xmlTextReaderRead(Reader);
    // An error libxml2 recovers from (a prefix without a namespace) reaches only the
    // handler; the document is malformed all the same.
    if (result < 0 || TooLarge || !Error.empty()) {
      AChunk.Failure = FailureMessage();
      return false;
    }
    if (result == 0) return false;
    const int type = xmlTextReaderNodeType(Reader);
    if (type == XML_READER_TYPE_DOCUMENT_TYPE) {
      AChunk.Failure = u"XML documents with a document type declaration are not accepted.";
      return false;
    }
    Record(AChunk, Translate(type));
  }
  return true;
}

void TdxXmlReader::TImpl::Record(TChunk& AChunk, TdxXmlNodeType AType) {
  TNode& node = AChunk.Nodes.emplace_back();
  node.Type = AType;
  node.Depth = xmlTextReaderDepth(Reader);
  node.Empty = xmlTextReaderIsEmptyElement(Reader) == 1;
  const xmlNode* current = xmlTextReaderCurrentNode(Reader);
  const bool element = current && current->type == XML_ELEMENT_NODE &&
                       (AType == TdxXmlNodeType::Element || AType == TdxXmlNodeType::EndElement);
  if (element) {
    // The reader names elements from its dictionary; namespaces live with their element.
    node.LocalName = reinterpret_cast<const char*>(current->name);
    node.Prefix = current->ns ? Kept(current->ns->prefix) : nullptr;
    node.NamespaceURI = current->ns ? Kept(current->ns->href) : nullptr;
    node.Name = nullptr;  // made from the prefix and the local name when asked
  } else if (AType == TdxXmlNodeType::Text || AType == TdxXmlNodeType::Whitespace) {
    node.LocalName = node.Name = "#text";
  } else {
    node.LocalName = Interned(xmlTextReaderConstLocalName(Reader));
    node.Prefix = Interned(xmlTextReaderConstPrefix(Reader));
    node.NamespaceURI = Interned(xmlTextReaderConstNamespaceUri(Reader));
    node.Name = Interned(xmlTextReaderConstName(Reader));
  }
  node.Value = Copied(AChunk, xmlTextReaderConstValue(Reader));
  const size_t depth = static_cast<size_t>(node.Depth);
  if (AType == TdxXmlNodeType::Element && element) {
    RecordElement(AChunk, node, current);
    node.SpacePreserved = SpaceByDepth[depth] == 1;
  } else if (AType == TdxXmlNodeType::EndElement) {
    node.SpacePreserved = depth < SpaceByDepth.size() && SpaceByDepth[depth] == 1;
  } else {
    // Outside elements the inherited value starts at the parent element.
    node.SpacePreserved = depth > 0 && depth - 1 < SpaceByDepth.size() && SpaceByDepth[depth - 1] == 1;
  }
}

// A namespace's prefix or address, which goes with the element that declares it: kept in the
// dictionary, and looked up there once for the few that recur.
const char* TdxXmlReader::TImpl::Kept(const xmlChar* AText) {
  if (!AText) return nullptr;
  const char* text = reinterpret_cast<const char*>(AText);
  for (const TKeptText& kept : KeptTexts)
    if (kept.Source == text && kept.Interned && std::strcmp(kept.Interned, text) == 0) return kept.Interned;
  TKeptText& slot = KeptTexts[NextKeptText++ % KeptTexts.size()];
  slot = {text, Interned(AText)};
  return slot.Interned;
}

void TdxXmlReader::TImpl::RecordElement(TChunk& AChunk, TNode& ANode, const xmlNode* AElement) {
  const size_t depth = static_cast<size_t>(ANode.Depth);
  int8_t space = depth > 0 && depth - 1 < SpaceByDepth.size() ? SpaceByDepth[depth - 1] : -1;
  ANode.FirstAttribute = static_cast<uint32_t>(AChunk.Attributes.size());
  for (const xmlAttr* attribute = AElement->properties; attribute; attribute = attribute->next) {
    TAttribute& entry = AChunk.Attributes.emplace_back();
    entry.LocalName = reinterpret_cast<const char*>(attribute->name);
    entry.Prefix = attribute->ns ? Kept(attribute->ns->prefix) : nullptr;
    entry.NamespaceURI = attribute->ns ? Kept(attribute->ns->href) : nullptr;
    entry.Value.Offset = static_cast<uint32_t>(AChunk.Text.size());
    AppendValueOf(attribute, AChunk.Text);
    entry.Value.Length = static_cast<uint32_t>(AChunk.Text.size() - entry.Value.Offset);
    // As libxml2 finds xml:space: the nearest element whose value it knows.
    if (View(attribute->name) == "space" && entry.NamespaceURI && View(attribute->ns->href) == XmlNamespace) {
      const std::string_view value = AChunk.View(entry.Value);
      if (value == "preserve") space = 1;
      else if (value == "default") space = 0;
    }
  }
  ANode.AttributeCount = static_cast<uint32_t>(AChunk.Attributes.size() - ANode.FirstAttribute);
  ANode.FirstNamespace = static_cast<uint32_t>(AChunk.Namespaces.size());
  for (const xmlNs* ns = AElement->nsDef; ns; ns = ns->next)
    if (ns->href) AChunk.Namespaces.push_back({Kept(ns->prefix), Kept(ns->href)});
  ANode.NamespaceCount = static_cast<uint32_t>(AChunk.Namespaces.size() - ANode.FirstNamespace);
  if (SpaceByDepth.size() <= depth) SpaceByDepth.resize(depth + 1, -1);
  SpaceByDepth[depth] = space;
}

bool TdxXmlReader::TImpl::Next() {
  if (Ended) return false;
  while (!Current || Index + 1 >= Current->Nodes.size()) {
    if (Current && Current->Last) {
      Ended = true;
      Node = &NoNode;
      Scope.clear();
      if (!Current->Failure.empty()) throw EPlatformXmlError(Current->Failure);
      return false;
    }
    // The chunk goes back to the parser: nothing of it may be read from here on, even if
    // reading the stream below throws.
    Node = &NoNode;
    std::unique_lock<std::mutex> guard(Lock);
    if (Current) Spare.push_back(std::move(Current));
    guard.unlock();
    Changed.notify_all();
    Feed();
    guard.lock();
    for (;;) {
      Changed.wait(guard, [&] { return !Ready.empty() || ParserFailed || (InputWanted && Input.empty() && !InputEnded); });
      if (!Ready.empty()) break;
      if (ParserFailed) {
        Ended = true;
        throw EPlatformXmlError(u"The XML document could not be read.");
      }
      guard.unlock();
      Feed();
      guard.lock();
    }
    Current = std::move(Ready.front());
    Ready.pop_front();
    Changed.notify_all();
    Index = 0;
    if (!Current->Nodes.empty()) {
      Node = &Current->Nodes[0];
      EnterScope();
      return true;
    }
  }
  Node = &Current->Nodes[++Index];
  EnterScope();
  return true;
}

// Keeps the namespace declarations in reach of the current node: its elements' and, on an
// element or its end, its own.
void TdxXmlReader::TImpl::EnterScope() {
  const int depth = Node->Depth;
  const bool own = Node->Type == TdxXmlNodeType::EndElement;
  while (!Scope.empty() && (Scope.back().Depth > depth || (!own && Scope.back().Depth == depth))) Scope.pop_back();
  for (uint32_t i = 0; i < Node->NamespaceCount; ++i) {
    const TNamespace& ns = Current->Namespaces[Node->FirstNamespace + i];
    Scope.push_back({depth, ns.Prefix ? std::optional<std::string>(ns.Prefix) : std::nullopt, ns.Href});
  }
}

// The element's own declaration of APrefix (none: the default namespace).
std::optional<std::string> TdxXmlReader::TImpl::NamespaceDeclaration(std::optional<std::string_view> APrefix) const {
  if (Node->Type != TdxXmlNodeType::Element) return std::nullopt;
  for (uint32_t i = 0; i < Node->NamespaceCount; ++i) {
    const TNamespace& ns = Current->Namespaces[Node->FirstNamespace + i];
    if (APrefix ? ns.Prefix && *APrefix == ns.Prefix : !ns.Prefix) return std::string(ns.Href);
  }
  return std::nullopt;
}

// The namespace APrefix stands for at the current node, as libxml2 resolves it.
std::optional<std::string> TdxXmlReader::TImpl::ResolvedNamespace(std::optional<std::string_view> APrefix) const {
  if (Node == &NoNode) return std::nullopt;
  if (APrefix && *APrefix == "xml") return std::string(XmlNamespace);
  for (auto entry = Scope.rbegin(); entry != Scope.rend(); ++entry)
    if (APrefix ? entry->Prefix && *entry->Prefix == *APrefix : !entry->Prefix) return entry->Href;
  return std::nullopt;
}

TdxXmlReader::TdxXmlReader(TdxStream& AStream, int64_t AMaxSize) : FImpl(std::make_unique<TImpl>()) {
  InitializeLibXml2();
  SilenceGenericErrors();
  FImpl->Source = &AStream;
  FImpl->MaxSize = AMaxSize;
  FImpl->Feed();
  FImpl->Reader = xmlReaderForIO(&TImpl::ReadInput, nullptr, FImpl.get(), nullptr, nullptr, ReaderOptions);
  if (!FImpl->Reader) throw EPlatformXmlError(FImpl->FailureMessage());
  xmlTextReaderSetStructuredErrorHandler(FImpl->Reader, &TImpl::OnError, FImpl.get());
  try {
    FImpl->Parser = std::thread([impl = FImpl.get()] { impl->Parse(); });
  } catch (...) {
    xmlFreeTextReader(FImpl->Reader);
    throw;
  }
}

TdxXmlReader::~TdxXmlReader() {
  {
    std::lock_guard<std::mutex> guard(FImpl->Lock);
    FImpl->Stopping = true;
  }
  FImpl->Changed.notify_all();
  FImpl->Parser.join();
  xmlFreeTextReader(FImpl->Reader);
}

bool TdxXmlReader::Read() { return FImpl->Next(); }

bool TdxXmlReader::Skip() {
  // On an element's start the subtree is passed: up to its end, then one node more.
  const TNode* start = FImpl->Node;
  if (start->Type != TdxXmlNodeType::Element || start->Empty) return Read();
  const int depth = start->Depth;
  while (Read())
    if (FImpl->Node->Type == TdxXmlNodeType::EndElement && FImpl->Node->Depth == depth) return Read();
  return false;
}

TdxXmlNodeType TdxXmlReader::NodeType() const { return FImpl->Node->Type; }

int TdxXmlReader::Depth() const { return FImpl->Node->Depth; }

bool TdxXmlReader::IsEmptyElement() const { return FImpl->Node->Empty; }

std::string_view TdxXmlReader::LocalName() const { return View(reinterpret_cast<const xmlChar*>(FImpl->Node->LocalName)); }

std::string_view TdxXmlReader::Prefix() const { return View(reinterpret_cast<const xmlChar*>(FImpl->Node->Prefix)); }

std::string_view TdxXmlReader::NamespaceURI() const {
  return View(reinterpret_cast<const xmlChar*>(FImpl->Node->NamespaceURI));
}

std::string_view TdxXmlReader::Name() const {
  const TNode& node = *FImpl->Node;
  if (node.Name || !node.LocalName) return View(reinterpret_cast<const xmlChar*>(node.Name));
  if (!node.Prefix) return node.LocalName;
  FImpl->QualifiedName = std::string(node.Prefix) + ':' + node.LocalName;
  return FImpl->QualifiedName;
}

std::string_view TdxXmlReader::Value() const {
  return FImpl->Node == &TImpl::NoNode ? std::string_view() : FImpl->Chunk().View(FImpl->Node->Value);
}

std::optional<std::string> TdxXmlReader::GetAttribute(std::string_view ALocalName, std::string_view ANamespaceURI) const {
  const TNode& node = *FImpl->Node;
  if (node.Type != TdxXmlNodeType::Element) return std::nullopt;
  // Namespace declarations by their prefix ("xmlns" for the default one).
  if (ANamespaceURI == XmlnsNamespace)
    return FImpl->NamespaceDeclaration(ALocalName == "xmlns" ? std::nullopt : std::optional<std::string_view>(ALocalName));
  const TChunk& chunk = FImpl->Chunk();
  for (uint32_t i = 0; i < node.AttributeCount; ++i) {
    const TAttribute& attribute = chunk.Attributes[node.FirstAttribute + i];
    if (ALocalName == attribute.LocalName &&
        ANamespaceURI == View(reinterpret_cast<const xmlChar*>(attribute.NamespaceURI)))
      return std::string(chunk.View(attribute.Value));
  }
  return std::nullopt;
}

std::optional<std::string> TdxXmlReader::GetAttributeByName(std::string_view AQualifiedName) const {
  if (FImpl->Node->Type != TdxXmlNodeType::Element) return std::nullopt;
  const size_t colon = AQualifiedName.find(':');
  if (colon == std::string_view::npos)
    return AQualifiedName == "xmlns" ? FImpl->NamespaceDeclaration(std::nullopt) : GetAttribute(AQualifiedName);
  const std::string_view prefix = AQualifiedName.substr(0, colon);
  const std::string_view localName = AQualifiedName.substr(colon + 1);
  if (prefix == "xmlns") return FImpl->NamespaceDeclaration(localName);
  const std::optional<std::string> uri = FImpl->ResolvedNamespace(prefix);
  if (!uri) return std::nullopt;
  return GetAttribute(localName, *uri);
}

std::vector<TdxXmlAttribute> TdxXmlReader::Attributes() const {
  std::vector<TdxXmlAttribute> result;
  const TNode& node = *FImpl->Node;
  if (node.Type != TdxXmlNodeType::Element) return result;
  const TChunk& chunk = FImpl->Chunk();
  for (uint32_t i = 0; i < node.AttributeCount; ++i) {
    const TAttribute& attribute = chunk.Attributes[node.FirstAttribute + i];
    result.push_back({std::string(View(reinterpret_cast<const xmlChar*>(attribute.LocalName))),
                      std::string(View(reinterpret_cast<const xmlChar*>(attribute.Prefix))),
                      std::string(View(reinterpret_cast<const xmlChar*>(attribute.NamespaceURI))),
                      std::string(chunk.View(attribute.Value))});
  }
  return result;
}

std::optional<std::string> TdxXmlReader::LookupNamespace(std::string_view APrefix) const {
  return FImpl->ResolvedNamespace(APrefix.empty() ? std::nullopt : std::optional<std::string_view>(APrefix));
}

bool TdxXmlReader::IsSpacePreserved() const { return FImpl->Node->SpacePreserved; }
