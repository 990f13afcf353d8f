#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TdxField;

// Field descriptors (FLD) of the field PLCs, the field type codes and the hyperlink
// data a field keeps in the data stream.

// The reader's own field kind: whether a field needs data from the data stream.
enum class TdxDocFieldKind : uint8_t { None, Ref, NoteRef, Hyperlink, DropDown };

// The field type code of a keyword, exact and case-sensitive; 1 when unknown.
uint8_t DocFieldTypeCode(std::u16string_view AKeyword);

class IdxDocFieldDescriptor {
public:
  virtual ~IdxDocFieldDescriptor() = default;
  // 19 begin, 20 separator, 21 end.
  virtual uint8_t GetBoundaryType() const = 0;
  virtual void Write(const TdxBinaryWriter& AWriter) const = 0;
};

// The first token of a field code as the writer's field scanner yields it.
struct TdxDocFieldCodeToken {
  static constexpr int32_t FormulaKind = 1;
  static constexpr int32_t EqKind = 19;
  int32_t Kind = 0;
  std::u16string Value;
};

class TdxDocFieldBeginDescriptor final : public IdxDocFieldDescriptor {
public:
  static constexpr uint8_t BoundaryType = 0x13;
  static constexpr uint8_t FormulaCode = 34;

  explicit TdxDocFieldBeginDescriptor(uint8_t AFieldType) : FFieldType(AFieldType) {}
  // For export: "=" formulas get 34, the EQ keyword 1, others their table code.
  static std::unique_ptr<TdxDocFieldBeginDescriptor> Create(const TdxDocFieldCodeToken& AToken);

  uint8_t GetBoundaryType() const override { return BoundaryType; }
  void Write(const TdxBinaryWriter& AWriter) const override;
  TdxDocFieldKind CalcFieldType() const;
  uint8_t FieldType() const { return FFieldType; }

private:
  uint8_t FFieldType;
};

class TdxDocFieldSeparatorDescriptor final : public IdxDocFieldDescriptor {
public:
  static constexpr uint8_t BoundaryType = 0x14;
  uint8_t GetBoundaryType() const override { return BoundaryType; }
  void Write(const TdxBinaryWriter& AWriter) const override;
};

class TdxDocFieldEndDescriptor final : public IdxDocFieldDescriptor {
public:
  static constexpr uint8_t BoundaryType = 0x15;
  static constexpr uint8_t HasSeparatorFlag = 0x80;

  // For export the field has a separator.
  explicit TdxDocFieldEndDescriptor(uint8_t AProperties = HasSeparatorFlag) : FProperties(AProperties) {}
  uint8_t GetBoundaryType() const override { return BoundaryType; }
  void Write(const TdxBinaryWriter& AWriter) const override;
  uint8_t Properties() const { return FProperties; }

private:
  uint8_t FProperties;
};

class TdxDocFieldDescriptorFactory {
public:
  // One FLD; a kind other than begin, separator or end raises "Invalid Doc file".
  static std::unique_ptr<IdxDocFieldDescriptor> CreateInstance(const TdxBinaryReader& AReader);
};

// The hyperlink data of a HYPERLINK field, read from the data stream; only read.
class TdxDocHyperlinkInfo {
public:
  static constexpr uint16_t HeaderSize = 68;
  static constexpr uint32_t HasDisplayNameFlag = 0x10;
  static constexpr uint32_t HasFrameNameFlag = 0x80;

  static std::unique_ptr<TdxDocHyperlinkInfo> FromStream(const TdxBinaryReader& AReader, int32_t AOffset);
  void Read(const TdxBinaryReader& AReader, int32_t AOffset);

  uint8_t FHyperlinkInformationFlags = 0;
  uint32_t FHyperlinkObjectFlags = 0;
  std::u16string FDisplayName;
  std::u16string FTargetFrameName;

private:
  static std::u16string ReadName(const TdxBinaryReader& AReader);
};

// The entry a FORMDROPDOWN field shows, from the form field data (FFDATA) at AOffset in
// the data stream: the chosen one, or the default while none is chosen. None for the
// data of another kind of form field, an index beyond the list, or data cut short.
std::optional<std::u16string> ReadDocDropDownEntry(const TdxBinaryReader& AReader, int32_t AOffset);

// Orders fields by their first run, for the writer.
class TdxFieldStartComparer {
public:
  static int32_t Compare(const TdxField& ALeft, const TdxField& ARight);
};
