#pragma once

// A document's main story described as text, one line per paragraph with every property it
// sets itself, its tabs and its frame, then one line per run with its text and the character
// properties it sets: two models are equal in what a reader fills when their descriptions are.

#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.MachineNumbers.h"
#include "platform/Platform.Unicode.h"

#include <memory>
#include <string>
#include <type_traits>

namespace velmo::test {

inline std::string ValueText(const TdxString& AValue) { return "\"" + Utf16ToUtf8(AValue) + "\""; }
inline std::string ValueText(float AValue) { return MachineShortest(AValue); }
inline std::string ValueText(const TdxBorderInfo& AValue) {
  return "{style " + std::to_string(static_cast<int>(AValue.GetStyle())) + " width " + std::to_string(AValue.GetWidth()) +
         " offset " + std::to_string(AValue.GetOffset()) + " color " + std::to_string(AValue.GetColor()) + " frame " +
         std::to_string(AValue.GetFrame()) + " shadow " + std::to_string(AValue.GetShadow()) + "}";
}
template <typename T>
  requires std::is_integral_v<T> || std::is_enum_v<T>
std::string ValueText(T AValue) {
  return std::to_string(static_cast<int64_t>(AValue));
}

// " change=value" for each property the formatting sets, named by its change type.
template <class TPropertyList, class TFormatting>
std::string UsedProperties(const TFormatting& AFormatting) {
  std::string result;
  TPropertyList::ForEach([&](auto AProperty) {
    using P = decltype(AProperty);
    if (AFormatting.Options().GetValue(P::Use))
      result += " " + std::to_string(static_cast<int>(P::ChangeType)) + "=" + ValueText(P::Get(AFormatting.Info()));
  });
  return result;
}

inline std::string TabsText(const TdxParagraph& AParagraph) {
  const std::unique_ptr<TdxTabFormattingInfo> tabs = AParagraph.GetOwnTabs();
  std::string result;
  if (!tabs) return result;
  for (const TdxTabInfo& tab : tabs->Items())
    result += " tab{" + std::to_string(tab.Position()) + " " + std::to_string(static_cast<int>(tab.Alignment())) + " " +
              std::to_string(static_cast<int>(tab.Leader())) + (tab.Deleted() ? " clear" : "") + "}";
  return result;
}

inline std::string FrameText(const TdxParagraph& AParagraph) {
  const TdxFrameProperties* frame = AParagraph.GetFrameProperties();
  return frame ? " frame{" + UsedProperties<TdxParagraphFramePropertyTable::All>(frame->GetInfo()) + " }" : "";
}

inline std::string RunText(TdxPieceTable& AStory, int32_t AIndex) {
  auto& run = static_cast<TdxTextRunBase&>(*AStory.GetRuns()->GetItem(AIndex));
  const std::string text = dynamic_cast<TdxParagraphRun*>(&run) ? "mark" : Utf16ToUtf8(run.GetPlainText(AStory.TextBuffer()));
  return "\n  [" + text + "]" + UsedProperties<TdxCharacterPropertyTable::MergeOrder>(run.CharacterProperties().GetInfo());
}

// Each paragraph of AStory with what it sets, then its runs, each passed to ARunExtra for
// what a caller adds about it.
template <class TRunExtra>
std::string DescribeStory(TdxPieceTable& AStory, TRunExtra ARunExtra) {
  std::string result;
  for (int32_t i = 0; i < AStory.GetParagraphs()->GetCount(); ++i) {
    auto& paragraph = static_cast<TdxParagraph&>(*AStory.GetParagraphs()->GetItem(i));
    result += "\np" + UsedProperties<TdxParagraphPropertyTable::MergeOrder>(paragraph.ParagraphProperties().GetInfo()) +
              TabsText(paragraph) + FrameText(paragraph);
    for (int32_t r = paragraph.GetFirstRunIndex(); r <= paragraph.GetLastRunIndex(); ++r)
      result += RunText(AStory, r) + ARunExtra(*AStory.GetRuns()->GetItem(r));
  }
  return result;
}

inline std::string Describe(TdxDocumentModel& AModel) {
  return DescribeStory(*AModel.GetPieceTable(), [](const TdxTextRunBase&) { return std::string(); });
}

}  // namespace velmo::test
