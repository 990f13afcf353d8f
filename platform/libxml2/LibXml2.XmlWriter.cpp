// The XML writer on libxml2's text writer. libxml2 declares a namespace on every
// element it is given one for, so the writer keeps the bindings in scope itself and
// hands libxml2 qualified names and explicit xmlns attributes.
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.XmlWriter.h"

#include <libxml/xmlwriter.h>

#include <vector>

namespace {

// This prefix is bound by the XML standard itself: Bind never declares it, and LookupNamespace
// answers it without searching the frames.
constexpr std::string_view XmlPrefix = "xml";
constexpr std::string_view XmlNamespaceURI = "http://www.w3.org/XML/1998/namespace";

// The character range of XML 1.0: of the control characters below 0x20 just tab, line feed and
// carriage return pass, and surrogates, U+FFFE and U+FFFF are refused.
bool IsXmlCharacter(char32_t ACode) {
  return ACode == 0x9 || ACode == 0xA || ACode == 0xD || (ACode >= 0x20 && ACode <= 0xD7FF) ||
         (ACode >= 0xE000 && ACode <= 0xFFFD) || (ACode >= 0x10000 && ACode <= 0x10FFFF);
}

// Checks no range, so the caller must pass a real code point. U+20AC takes the three-byte branch
// and gives E2 82 AC.
void AppendUtf8(std::string& AResult, char32_t ACode) {
  if (ACode < 0x80) {
    AResult += static_cast<char>(ACode);
  } else if (ACode < 0x800) {
    AResult += static_cast<char>(0xC0 | (ACode >> 6));
    AResult += static_cast<char>(0x80 | (ACode & 0x3F));
  } else if (ACode < 0x10000) {
    AResult += static_cast<char>(0xE0 | (ACode >> 12));
    AResult += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    AResult += static_cast<char>(0x80 | (ACode & 0x3F));
  } else {
    AResult += static_cast<char>(0xF0 | (ACode >> 18));
    AResult += static_cast<char>(0x80 | ((ACode >> 12) & 0x3F));
    AResult += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    AResult += static_cast<char>(0x80 | (ACode & 0x3F));
  }
}

// The code point at AIndex and its length in bytes; length 1 and no code for a byte
// that starts no valid sequence (overlong forms and surrogates included).
struct TDecoded {
  char32_t Code;
  size_t Length;
  bool Valid;
};

// AIndex must lie inside AText, since the lead byte is read unchecked. Length is at least 1 even
// on failure, so a scanning loop always advances.
TDecoded DecodeUtf8(std::string_view AText, size_t AIndex) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(AText[i]); };
  const unsigned char lead = byte(AIndex);
  if (lead < 0x80) return {lead, 1, true};
  size_t length = 0;
  char32_t code = 0;
  // The smallest code that needs this many bytes; it exposes overlong forms. C0 80 decodes to 0,
  // below 0x80, and is refused.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  } else {
    return {0, 1, false};
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (AIndex + length > AText.size()) return {0, 1, false};
  for (size_t i = 1; i < length; ++i) {
    // Giving up just the lead byte lets decoding resume at the next one: in C3 41 the C3 is
    // invalid, but the 41 is still read as "A".
    if ((byte(AIndex + i) & 0xC0) != 0x80) return {0, 1, false};
    code = (code << 6) | (byte(AIndex + i) & 0x3F);
  }
  const bool valid = code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  return {code, valid ? length : 1, valid};
}

// UTF-16 to UTF-8 without the characters XML forbids. A lone surrogate is U+FFFD, as in
// every UTF-8 text the program writes: the text keeps the place of what it could not hold.
std::string XmlUtf8(std::u16string_view AText, bool ACheck) {
  std::string result;
  result.reserve(AText.size());
  for (size_t i = 0; i < AText.size(); ++i) {
    char32_t code = AText[i];
    // A high surrogate counts as a pair only with a low one right after it, which the ++i below
    // consumes. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < AText.size() && AText[i + 1] >= 0xDC00 && AText[i + 1] <= 0xDFFF)
      code = 0x10000 + ((code - 0xD800) << 10) + (AText[++i] - 0xDC00);
    else if (code >= 0xD800 && code <= 0xDFFF)
      code = 0xFFFD;
    if (!ACheck || IsXmlCharacter(code)) AppendUtf8(result, code);
  }
  return result;
}

// The pointer borrows AText's buffer, which is why callers keep each string in a named local until
// libxml2 has returned.
const xmlChar* XmlText(const std::string& AText) { return reinterpret_cast<const xmlChar*>(AText.c_str()); }

std::string QualifiedName(std::string_view APrefix, std::string_view ALocalName) {
  std::string result(APrefix);
  if (!result.empty()) result += ':';
  result += ALocalName;
  return result;
}

}  // namespace

// Drops forbidden characters and malformed bytes without a replacement, unlike XmlUtf8, which puts
// U+FFFD for a lone surrogate. Valid sequences are copied byte for byte.
std::string RemoveIllegalXmlCharacters(std::string_view AText) {
  std::string result;
  result.reserve(AText.size());
  for (size_t i = 0; i < AText.size();) {
    const TDecoded decoded = DecodeUtf8(AText, i);
    if (decoded.Valid && IsXmlCharacter(decoded.Code)) result.append(AText.substr(i, decoded.Length));
    i += decoded.Length;
  }
  return result;
}

struct TdxXmlWriter::TImpl {
  struct TBinding {
    std::string Prefix;
    std::string NamespaceURI;
  };
  // The bindings each open element declared.
  struct TFrame {
    std::vector<TBinding> Bindings;
  };

  // Borrowed from the caller. It must outlive the writer, because freeing the libxml2 writer can
  // still push buffered output into it.
  TdxStream* Target = nullptr;
  TdxXmlWriterSettings Settings;
  xmlTextWriterPtr Writer = nullptr;
  // One frame per open element, the innermost last, even when it declares nothing; Depth and the
  // check in WriteEndElement rely on this.
  std::vector<TFrame> Frames;
  bool Finished = false;
  // Holds the stream's own message between WriteOutput, which libxml2 calls, and Check, which runs
  // once libxml2 has returned.
  std::string StreamError;

  // libxml2's write callback. A platform exception must not unwind through C code, so it becomes
  // -1 here and Check throws it anew.
  static int WriteOutput(void* AContext, const char* ABuffer, int ALength) {
    auto* self = static_cast<TImpl*>(AContext);
    try {
      self->Target->WriteBuffer(ABuffer, ALength);
      return ALength;
    } catch (const EPlatformException& e) {
      self->StreamError = e.what();
      return -1;
    }
  }

  // libxml2 reports failure as a negative result; zero is success. A recorded stream error takes
  // precedence over AWhat, as it names the real cause.
  void Check(int AResult, std::u16string_view AWhat) const {
    if (AResult >= 0) return;
    if (!StreamError.empty()) throw EPlatformXmlError(u"The XML output cannot be written: " + Utf8ToUtf16(StreamError));
    throw EPlatformXmlError(u"The XML writer cannot write " + std::u16string(AWhat) + u".");
  }

  std::string Clean(std::string_view AText) const {
    return Settings.CheckCharacters ? RemoveIllegalXmlCharacters(AText) : std::string(AText);
  }

  // Searches from the innermost element outwards, so an inner declaration hides an outer one. Null
  // means never bound, while an empty string means bound to no namespace. The pointer is good only
  // until the bindings change.
  const std::string* Lookup(std::string_view APrefix) const {
    for (auto frame = Frames.rbegin(); frame != Frames.rend(); ++frame)
      for (auto binding = frame->Bindings.rbegin(); binding != frame->Bindings.rend(); ++binding)
        if (binding->Prefix == APrefix) return &binding->NamespaceURI;
    return nullptr;
  }

  // Declares APrefix on the open element unless it is bound to ANamespaceURI already.
  void Bind(std::string_view APrefix, std::string_view ANamespaceURI) {
    if (APrefix == XmlPrefix) return;
    const std::string* bound = Lookup(APrefix);
    // An unbound prefix with an empty URI needs no declaration. If the default namespace is bound
    // to "a", an empty URI differs from it, so xmlns="" is written to cancel it.
    if (bound ? *bound == ANamespaceURI : ANamespaceURI.empty()) return;
    if (Frames.empty()) throw EPlatformXmlError(u"A namespace is declared outside an element.");
    const std::string name = APrefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(APrefix);
    const std::string uri(ANamespaceURI);
    // The declaration is an attribute, so the start tag must still be open. The binding is
    // recorded only after the write succeeds, keeping Lookup in step with the output.
    Check(xmlTextWriterWriteAttribute(Writer, XmlText(name), XmlText(uri)), u"a namespace declaration");
    Frames.back().Bindings.push_back({std::string(APrefix), uri});
  }
};

TdxXmlWriter::TdxXmlWriter(TdxStream& AStream, const TdxXmlWriterSettings& ASettings)
    : FImpl(std::make_unique<TImpl>()) {
  // Target must be set before libxml2 can call WriteOutput, which gets the TImpl as its context.
  // The TImpl lives on the heap, so that address stays fixed.
  FImpl->Target = &AStream;
  FImpl->Settings = ASettings;
  // No close callback is given, so closing the output buffer leaves the caller's stream open.
  xmlOutputBufferPtr output = xmlOutputBufferCreateIO(&TImpl::WriteOutput, nullptr, FImpl.get(), nullptr);
  if (!output) throw EPlatformXmlError(u"The XML writer cannot be created.");
  FImpl->Writer = xmlNewTextWriter(output);
  if (!FImpl->Writer) {
    // The text writer owns the buffer only once it has been created; until then it must be closed
    // here.
    xmlOutputBufferClose(output);
    throw EPlatformXmlError(u"The XML writer cannot be created.");
  }
  if (ASettings.Indent) xmlTextWriterSetIndent(FImpl->Writer, 1);
  if (ASettings.WriteDeclaration)
    FImpl->Check(xmlTextWriterStartDocument(FImpl->Writer, "1.0", "UTF-8", "yes"), u"the XML declaration");
}

TdxXmlWriter::~TdxXmlWriter() { xmlFreeTextWriter(FImpl->Writer); }

void TdxXmlWriter::WriteStartElement(std::string_view APrefix, std::string_view ALocalName,
                                     std::string_view ANamespaceURI) {
  const std::string name = QualifiedName(APrefix, ALocalName);
  FImpl->Check(xmlTextWriterStartElement(FImpl->Writer, XmlText(name)), u"an element");
  // The frame must exist before Bind runs, so that the element's own namespace is recorded on it
  // and goes out of scope with it.
  FImpl->Frames.emplace_back();
  // An empty URI declares nothing, so an element without a prefix then stays in whatever default
  // namespace is in scope.
  if (!ANamespaceURI.empty()) FImpl->Bind(APrefix, ANamespaceURI);
}

void TdxXmlWriter::WriteEndElement() {
  if (FImpl->Frames.empty()) throw EPlatformXmlError(u"No element is open.");
  FImpl->Check(xmlTextWriterEndElement(FImpl->Writer), u"the end of an element");
  // Dropping the frame ends the scope of the element's declarations, and hidden outer bindings
  // show again.
  FImpl->Frames.pop_back();
}

void TdxXmlWriter::WriteAttributeString(std::string_view APrefix, std::string_view ALocalName,
                                        std::string_view ANamespaceURI, std::string_view AValue) {
  // An attribute without a prefix belongs to no namespace, so its URI is ignored. Otherwise any
  // needed declaration is written just before the attribute.
  if (!APrefix.empty() && !ANamespaceURI.empty()) FImpl->Bind(APrefix, ANamespaceURI);
  const std::string name = QualifiedName(APrefix, ALocalName);
  const std::string value = FImpl->Clean(AValue);
  FImpl->Check(xmlTextWriterWriteAttribute(FImpl->Writer, XmlText(name), XmlText(value)), u"an attribute");
}

void TdxXmlWriter::WriteAttributeString(std::string_view APrefix, std::string_view ALocalName,
                                        std::string_view ANamespaceURI, std::u16string_view AValue) {
  // The other overload cleans the value again, which changes nothing in text already filtered
  // here.
  WriteAttributeString(APrefix, ALocalName, ANamespaceURI, XmlUtf8(AValue, FImpl->Settings.CheckCharacters));
}

void TdxXmlWriter::WriteNamespaceDeclaration(std::string_view APrefix, std::string_view ANamespaceURI) {
  // Call it after WriteStartElement and before any content. Nothing is written if the prefix
  // already has this URI in scope.
  FImpl->Bind(APrefix, ANamespaceURI);
}

void TdxXmlWriter::WriteString(std::string_view AText) {
  // Only forbidden characters are removed here; libxml2 escapes markup such as < and & as it
  // writes.
  const std::string text = FImpl->Clean(AText);
  FImpl->Check(xmlTextWriterWriteString(FImpl->Writer, XmlText(text)), u"text");
}

void TdxXmlWriter::WriteString(std::u16string_view AText) {
  const std::string text = XmlUtf8(AText, FImpl->Settings.CheckCharacters);
  FImpl->Check(xmlTextWriterWriteString(FImpl->Writer, XmlText(text)), u"text");
}

std::optional<std::string> TdxXmlWriter::LookupNamespace(std::string_view APrefix) const {
  if (APrefix == XmlPrefix) return std::string(XmlNamespaceURI);
  const std::string* bound = FImpl->Lookup(APrefix);
  return bound ? std::optional<std::string>(*bound) : std::nullopt;
}

int TdxXmlWriter::Depth() const { return static_cast<int>(FImpl->Frames.size()); }

void TdxXmlWriter::Flush() {
  // The first call ends the document, closing every element still open, so it belongs after the
  // last write. Later calls only flush.
  if (!FImpl->Finished) {
    FImpl->Check(xmlTextWriterEndDocument(FImpl->Writer), u"the end of the document");
    // libxml2 has closed these elements, so Depth drops to 0 and a later WriteEndElement throws.
    FImpl->Frames.clear();
    FImpl->Finished = true;
  }
  FImpl->Check(xmlTextWriterFlush(FImpl->Writer), u"its output");
}
