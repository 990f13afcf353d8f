// The HTML table markup corrector: any element list comes out with every table well
// formed (sections and captions in tables, rows in tables or sections, cells in rows,
// nothing but white space between them, everything closed), no column tags, no
// comments but one of each fragment mark, and every text that is not white space
// exactly once.

#include "FuzzSupport.h"
#include "formats/html/zaDiveDizu.Import.Html.TableCorrector.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace {

using N = TdxHtmlTagNameID;

bool IsWhiteSpace(const TdxHtmlElement& AElement) {
  const TdxString& text = AElement.RawText();
  return std::all_of(text.begin(), text.end(), [](char16_t ACh) { return TdxHtmlParser::IsMarkupWhiteSpace(ACh); });
}

bool IsTableTag(N AID) {
  switch (AID) {
    case N::Table: case N::TR: case N::TD: case N::TH: case N::Caption: case N::Thead: case N::Tbody: case N::Tfoot:
    case N::Col: case N::ColGroup:
      return true;
    default:
      return false;
  }
}

bool IsCell(N AID) { return AID == N::TD || AID == N::TH; }
bool IsSection(N AID) { return AID == N::Thead || AID == N::Tbody || AID == N::Tfoot; }

// Where a table tag may open, by the construct it stands in (Unknown: outside any table).
bool MayOpenIn(N AID, N AParent) {
  if (AID == N::Table) return AParent == N::Unknown || IsCell(AParent) || AParent == N::Caption;
  if (AID == N::Caption || IsSection(AID)) return AParent == N::Table;
  if (AID == N::TR) return AParent == N::Table || IsSection(AParent);
  if (IsCell(AID)) return AParent == N::TR;
  return false;
}

// Content is free outside tables, in cells and in captions.
bool MayHoldContent(N AParent) { return AParent == N::Unknown || IsCell(AParent) || AParent == N::Caption; }

void CheckStructure(const TdxHtmlElementList& AOutput) {
  std::vector<N> open;
  int marks = 0;
  for (const TdxHtmlElementReference& element : AOutput) {
    const N parent = open.empty() ? N::Unknown : open.back();
    switch (element->GetElementType()) {
      case TdxHtmlElementType::Comment: {
        const TdxString& text = static_cast<const TdxComment&>(*element).CommentText();
        Require(text == u"StartFragment" || text == u"EndFragment", "a comment left");
        ++marks;
        break;
      }
      case TdxHtmlElementType::Content:
        Require(MayHoldContent(parent) || IsWhiteSpace(*element), "text between table parts");
        break;
      case TdxHtmlElementType::OpenTag:
      case TdxHtmlElementType::EmptyTag:
      case TdxHtmlElementType::CloseTag: {
        const auto& tag = static_cast<const TdxTag&>(*element);
        const N id = tag.NameID();
        if (!IsTableTag(id)) {
          Require(MayHoldContent(parent), "a tag between table parts");
          break;
        }
        Require(id != N::Col && id != N::ColGroup, "a column tag left");
        Require(tag.GetElementType() != TdxHtmlElementType::EmptyTag, "an empty table tag left");
        if (tag.GetElementType() == TdxHtmlElementType::OpenTag) {
          Require(MayOpenIn(id, parent), "a table part in the wrong place");
          open.push_back(id);
        } else {
          Require(!open.empty() && (open.back() == id || (IsCell(id) && IsCell(open.back()))), "an unmatched close");
          open.pop_back();
        }
        break;
      }
    }
  }
  Require(open.empty(), "a table part left open");
  Require(marks <= 2, "a fragment mark twice");
}

// Each text that is not white space, by identity, and how often it occurs.
std::map<const TdxHtmlElement*, int> SolidTexts(const TdxHtmlElementList& AElements) {
  std::map<const TdxHtmlElement*, int> result;
  for (const TdxHtmlElementReference& element : AElements)
    if (element->GetElementType() == TdxHtmlElementType::Content && !IsWhiteSpace(*element)) ++result[element.Get()];
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  const std::u16string text(AData, AData + ASize);
  TdxHtmlParser parser;
  TdxStringReader reader(text);
  TdxHtmlElementList elements;
  while (TdxHtmlElementReference element = parser.ParseNext(reader)) elements.push_back(std::move(element));
  bool htmlTagPresent = false;
  const TdxHtmlElementList corrected = TdxHtmlCorrector().GetCorrectedHtmlElements(elements, htmlTagPresent);
  CheckStructure(corrected);
  Require(SolidTexts(corrected) == SolidTexts(elements), "a text lost or doubled");
  return 0;
}
