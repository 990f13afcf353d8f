/*
 * Declares the readers that sit on the importer's destination stack while paragraph properties are
 * read. Containers answer with a handler table for their children; leaves do their work in
 * ProcessElementOpen, when the element's attributes are at hand. Formattings, tab lists and parent
 * readers are taken by reference and kept as plain pointers, so they have to outlive the readers
 * that use them. Virtual methods mark the places where a derived reader can send numbering, style
 * or section data elsewhere, or interpret a value differently.
 */
#pragma once

// w:pPr: paragraph properties into a paragraph formatting and a tab list. One leaf
// destination per child element writes one property; the same table serves paragraphs
// and paragraph styles, which differ in where style, numbering and section go.

#include "formats/docx/zaDiveDizu.Import.OpenXml.Destinations.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.RunProperties.h"

#include <string_view>
#include <type_traits>

class IdxParagraphProperties;
class TdxBorderInfo;
class TdxParagraphDestination;
class TdxParagraphFrameFormattingBase;
class TdxTabFormattingInfo;
// Declared without its values, which is enough for a parameter type; the underlying type must
// match the one in the full definition.
enum class TzaDiveDizuParagraphLineSpacing : uint8_t;

// Holds the two targets that element handlers fetch through the static methods below. It is
// abstract, since where numbering is kept depends on the derived reader.
class TdxParagraphPropertiesBaseDestination : public TdxElementDestination {
public:
  TdxParagraphPropertiesBaseDestination(TdxWordProcessingMLBaseImporter& AImporter, IdxParagraphProperties& AProperties,
                                        TdxTabFormattingInfo& ATabs)
      : TdxElementDestination(AImporter), FParagraphProperties(&AProperties), FTabs(&ATabs) {}

  // The shared table only; a reader that accepts more elements overrides this.
  const TdxElementHandlerTable& GetElementHandlerTable() const override;

  // The numbering reader reaches the list id and level through these setters and never needs to
  // know which kind of properties reader it serves.
  virtual int32_t GetNumberingId() const = 0;
  virtual void SetNumberingId(int32_t AValue) = 0;
  virtual int32_t GetListLevelIndex() const = 0;
  virtual void SetListLevelIndex(int32_t AValue) = 0;

  // The top destination as a paragraph-properties reader, and what it fills.
  static TdxParagraphPropertiesBaseDestination& GetThis(TdxWordProcessingMLBaseImporter& AImporter);
  // For use inside an element handler, while the properties reader is on top of the stack. Called
  // later, when a child is on top, it would cast the wrong object.
  static IdxParagraphProperties& GetParagraphProperties(TdxWordProcessingMLBaseImporter& AImporter);
  static TdxTabFormattingInfo& GetTabs(TdxWordProcessingMLBaseImporter& AImporter);

protected:
  // Makes a new table on every call, so callers keep the result in a static instead of calling it
  // for each element.
  static TdxElementHandlerTable CreateElementHandlerTable();

private:
  // Not owned. It comes from a reference, so it is used without a null test.
  IdxParagraphProperties* FParagraphProperties;
  TdxTabFormattingInfo* FTabs;
};

// w:pPr of a paragraph: its numbering goes to the paragraph reader.
class TdxParagraphPropertiesDestination : public TdxParagraphPropertiesBaseDestination {
public:
  // AProperties and ATabs go to the base; only the paragraph reader is kept here.
  TdxParagraphPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                    TdxParagraphDestination& AParagraphDestination,
                                    IdxParagraphProperties& AProperties, TdxTabFormattingInfo& ATabs);

  // The shared elements plus style, section and numbering.
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  int32_t GetNumberingId() const override;
  void SetNumberingId(int32_t AValue) override;
  int32_t GetListLevelIndex() const override;
  void SetListLevelIndex(int32_t AValue) override;

  // The reader of the section that the paragraph ends; none skips the properties.
  virtual TdxDestinationPtr CreateSectionDestination();

private:
  // Static because table entries are called without an object; it finds its reader through the
  // importer.
  static TdxDestinationPtr OnSection(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader& AReader);

  // Not owned. It receives the numbering and the request for a section break, so it must still
  // exist while this reader is in use.
  TdxParagraphDestination* FParagraphDestination;
};

// w:rPr inside w:pPr: the paragraph mark's formatting and character style.
class TdxParagraphMarkRunPropertiesDestination : public TdxRunPropertiesBaseDestination {
public:
  using TdxRunPropertiesBaseDestination::TdxRunPropertiesBaseDestination;
  // The run-property elements plus the mark's character style and the elements that mark it as
  // deleted.
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

class TdxParagraphMarkRunStyleReferenceDestination : public TdxRunStyleReferenceBaseDestination {
public:
  using TdxRunStyleReferenceBaseDestination::TdxRunStyleReferenceBaseDestination;

protected:
  // Has an effect only where the document allows character styles.
  void AssignCharacterStyleIndex(int32_t AIndex) override;
};

// Splits reading a style reference into two steps: this class turns the attribute into an index,
// and the derived class decides what receives it.
class TdxParagraphStyleReferenceBaseDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  // Calls AssignParagraphStyleIndex at most once, and not at all for an absent value or an unknown
  // style.
  void ProcessElementOpen(TdxXmlReader& AReader) override;

protected:
  // AIndex is 0 or more, as failed lookups are filtered out before the call.
  virtual void AssignParagraphStyleIndex(int32_t AIndex) = 0;
};

// w:pStyle
class TdxParagraphStyleReferenceDestination : public TdxParagraphStyleReferenceBaseDestination {
public:
  using TdxParagraphStyleReferenceBaseDestination::TdxParagraphStyleReferenceBaseDestination;

protected:
  // Stores the index in the input position, provided the document allows paragraph styles.
  void AssignParagraphStyleIndex(int32_t AIndex) override;
};

// w:numPr
class TdxParagraphNumberingReferenceDestination : public TdxElementDestination {
public:
  // Takes the properties reader, not a formatting, because it has no place of its own for the id
  // and level.
  TdxParagraphNumberingReferenceDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                            TdxParagraphPropertiesBaseDestination& AParagraphPropertiesDestination)
      : TdxElementDestination(AImporter), FParagraphPropertiesDestination(&AParagraphPropertiesDestination) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  // Passed on at once, so nothing is left to do when the numbering element closes.
  void SetNumberingId(int32_t AValue) { FParagraphPropertiesDestination->SetNumberingId(AValue); }
  void SetListLevelIndex(int32_t AValue) { FParagraphPropertiesDestination->SetListLevelIndex(AValue); }

private:
  // Not owned; it is the reader that was on top of the stack when this one was made.
  TdxParagraphPropertiesBaseDestination* FParagraphPropertiesDestination;
};

// Keeps a typed link to the numbering reader. By the time a leaf handles its element, peeking at
// the stack could no longer be counted on to give the parent.
class TdxParagraphNumberingReferenceChildDestination : public TdxLeafElementDestination {
public:
  TdxParagraphNumberingReferenceChildDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                                 TdxParagraphNumberingReferenceDestination& AParentDestination)
      : TdxLeafElementDestination(AImporter), FParentDestination(&AParentDestination) {}

protected:
  // The method is const, but the parent it returns can be changed; the leaves need that to set
  // values.
  TdxParagraphNumberingReferenceDestination& ParentDestination() const { return *FParentDestination; }

private:
  TdxParagraphNumberingReferenceDestination* FParentDestination;
};

// w:ilvl: the level, 0 to 8.
class TdxParagraphNumberingReferenceLevelDestination : public TdxParagraphNumberingReferenceChildDestination {
public:
  using TdxParagraphNumberingReferenceChildDestination::TdxParagraphNumberingReferenceChildDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:numId: 0 switches numbering off.
class TdxParagraphNumberingReferenceNumberingIdDestination : public TdxParagraphNumberingReferenceChildDestination {
public:
  using TdxParagraphNumberingReferenceChildDestination::TdxParagraphNumberingReferenceChildDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// Common base of the leaves that write to a formatting. Its constructor has the arguments that the
// Property handler passes, so a new leaf that inherits it can be registered by name alone.
class TdxParagraphFormattingLeafElementDestination : public TdxLeafElementDestination {
public:
  TdxParagraphFormattingLeafElementDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                               IdxParagraphProperties& AProperties)
      : TdxLeafElementDestination(AImporter), FParagraphProperties(&AProperties) {}

protected:
  // Gives write access from a const method, since only the pointer is const here.
  IdxParagraphProperties& ParagraphProperties() const { return *FParagraphProperties; }

private:
  IdxParagraphProperties* FParagraphProperties;
};

// w:spacing
class TdxParagraphSpacingDestination : public TdxParagraphFormattingLeafElementDestination {
public:
  using TdxParagraphFormattingLeafElementDestination::TdxParagraphFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;

protected:
  // ALine in twips, greater than 0.
  virtual void ApplyLineSpacingValue(int32_t ALine, std::string_view ALineRule);

private:
  // For types that need an amount. AValue is a length in model units for AtLeast and Exactly, and
  // a number of lines for Multiple.
  void ApplyLineSpacing(TzaDiveDizuParagraphLineSpacing AType, float AValue);
};

// w:ind
class TdxParagraphIndentsDestination : public TdxParagraphFormattingLeafElementDestination {
public:
  using TdxParagraphFormattingLeafElementDestination::TdxParagraphFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:jc
class TdxParagraphAlignmentDestination : public TdxParagraphFormattingLeafElementDestination {
public:
  using TdxParagraphFormattingLeafElementDestination::TdxParagraphFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// The flags: an on/off "val", true when absent, into one setter.
template <void (IdxParagraphProperties::*Setter)(bool)>
class TdxOnOffParagraphDestination : public TdxParagraphFormattingLeafElementDestination {
public:
  using TdxParagraphFormattingLeafElementDestination::TdxParagraphFormattingLeafElementDestination;
  // The body is in the source file and not here, so the template can be instantiated only there,
  // next to the aliases that use it. A use elsewhere would compile and then fail to link, unless
  // that instance were made in the source file.
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:outlineLvl
class TdxOutlineLevelDestination : public TdxParagraphFormattingLeafElementDestination {
public:
  using TdxParagraphFormattingLeafElementDestination::TdxParagraphFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:shd: the one colour its pattern shows.
class TdxParagraphBackgroundDestination : public TdxParagraphFormattingLeafElementDestination {
public:
  using TdxParagraphFormattingLeafElementDestination::TdxParagraphFormattingLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// w:pBdr: each side it gives; a side it leaves out stays inherited, as the writer,
// which writes only the sides a paragraph sets, expects.
class TdxParagraphBordersDestination : public TdxElementDestination {
public:
  // Same arguments as the leaves, which lets the Property handler make this container as well.
  TdxParagraphBordersDestination(TdxWordProcessingMLBaseImporter& AImporter, IdxParagraphProperties& AProperties)
      : TdxElementDestination(AImporter), FParagraphProperties(&AProperties) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  // Public, unlike the accessor of the leaf base, so code outside the class can reach the
  // formatting.
  IdxParagraphProperties& ParagraphProperties() const { return *FParagraphProperties; }

private:
  IdxParagraphProperties* FParagraphProperties;
};

// w:top, w:left, w:bottom and w:right of w:pBdr.
class TdxParagraphBorderDestination : public TdxBorderDestination {
public:
  using TSetter = void (IdxParagraphProperties::*)(const TdxBorderInfo&);

  // ASetter decides which side is written, so one class serves them all without a branch on the
  // element name.
  TdxParagraphBorderDestination(TdxWordProcessingMLBaseImporter& AImporter, IdxParagraphProperties& AProperties,
                                TSetter ASetter)
      : TdxBorderDestination(AImporter), FParagraphProperties(&AProperties), FSetter(ASetter) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  // Kept beside the setter because a pointer to a member function needs an object to be called on.
  IdxParagraphProperties* FParagraphProperties;
  TSetter FSetter;
};

// w:framePr: lengths stay in twips, as frames keep them.
class TdxFramePropertiesDestination : public TdxLeafElementDestination {
public:
  // Starts from a frame formatting with nothing set.
  explicit TdxFramePropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter);

  void ProcessElementOpen(TdxXmlReader& AReader) override;

  // The input position's frame formatting back to the default with nothing set.
  static void ResetFrameProperties(TdxWordProcessingMLBaseImporter& AImporter);

protected:
  // The named values arrive as attribute text, one method for each, so a derived reader can
  // replace the reading of one without touching the rest.
  virtual void ApplyHorizontalRuleValue(std::string_view AValue);
  virtual void ApplyWrapTypeValue(std::string_view AValue);
  virtual void ApplyVerticalPositionTypeValue(std::string_view AValue);
  virtual void ApplyHorizontalPositionTypeValue(std::string_view AValue);
  virtual void ApplyHorizontalPositionAlignmentValue(std::string_view AValue);
  virtual void ApplyVerticalPositionAlignmentValue(std::string_view AValue);
  virtual void ApplyDropCapValue(std::string_view AValue);

  // The input position's frame formatting; asking for it records that the story has frames.
  TdxParagraphFrameFormattingBase& GetFrameProperties() const;

private:
  // type_identity_t keeps the setter out of template deduction: T comes from AValue, or from the
  // caller, and the setter must take exactly that type.
  template <typename T>
  void ApplyValue(void (TdxParagraphFrameFormattingBase::*ASetter)(std::type_identity_t<T>), T AValue) const;
  // A length in twips, or the drop cap's lines.
  void ApplyNumber(TdxXmlReader& AReader, std::string_view AName,
                   void (TdxParagraphFrameFormattingBase::*ASetter)(int32_t)) const;

  TdxParagraphFrameFormattingBase* FFrameProperties;
};

// w:tabs
class TdxTabsDestination : public TdxElementDestination {
public:
  TdxTabsDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTabFormattingInfo& ATabs)
      : TdxElementDestination(AImporter), FTabs(&ATabs) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;

private:
  // Not owned; handed on to each leaf, so the stops gather in one list.
  TdxTabFormattingInfo* FTabs;
};

// Counterpart of the formatting leaf base for readers that write to a tab list instead.
class TdxTabsLeafElementDestination : public TdxLeafElementDestination {
public:
  TdxTabsLeafElementDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTabFormattingInfo& ATabs)
      : TdxLeafElementDestination(AImporter), FTabs(&ATabs) {}

protected:
  TdxTabFormattingInfo& Tabs() const { return *FTabs; }

private:
  TdxTabFormattingInfo* FTabs;
};

// w:tab inside w:tabs; "clear" records a deleted stop.
class TdxTabDestination : public TdxTabsLeafElementDestination {
public:
  using TdxTabsLeafElementDestination::TdxTabsLeafElementDestination;
  // Adds one stop for each element that has a position and nothing for one without.
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};
