#pragma once

// The properties of a drawing object as an RTF shape lists them: name and value
// pairs, each value an integer, a text or a picture.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

class TdxRtfImageInfo;

class TdxRtfShapePropertyValue {
public:
  explicit TdxRtfShapePropertyValue(int32_t AValue) : FValue(AValue) {}
  explicit TdxRtfShapePropertyValue(TdxString AValue) : FValue(std::move(AValue)) {}
  explicit TdxRtfShapePropertyValue(std::unique_ptr<TdxRtfImageInfo> AValue);
  TdxRtfShapePropertyValue(TdxRtfShapePropertyValue&&) noexcept;
  TdxRtfShapePropertyValue& operator=(TdxRtfShapePropertyValue&&) noexcept;
  ~TdxRtfShapePropertyValue();

  bool HasIntegerValue() const { return FValue.index() == 0; }
  bool HasStringValue() const { return FValue.index() == 1; }
  bool HasObjectValue() const { return FValue.index() == 2; }
  int32_t IntegerValue() const { return std::get<0>(FValue); }
  const TdxString& StringValue() const { return std::get<1>(FValue); }
  TdxRtfImageInfo* ObjectValue() const { return std::get<2>(FValue).get(); }
  // The picture leaves the property (which keeps an empty object value).
  std::unique_ptr<TdxRtfImageInfo> TakeObjectValue() { return std::move(std::get<2>(FValue)); }

private:
  std::variant<int32_t, TdxString, std::unique_ptr<TdxRtfImageInfo>> FValue;
};

// Names match exactly; a name stored again replaces its value.
class TdxRtfShapeProperties {
public:
  TdxRtfShapeProperties();
  ~TdxRtfShapeProperties();

  void Add(const std::string& AName, TdxRtfShapePropertyValue AValue);
  TdxRtfShapePropertyValue* Find(std::string_view AName);
  const TdxRtfShapePropertyValue* Find(std::string_view AName) const;
  bool Contains(std::string_view AName) const { return Find(AName) != nullptr; }

  bool HasIntegerProperty(std::string_view AName) const;
  bool HasStringProperty(std::string_view AName) const;
  bool HasBoolProperty(std::string_view AName) const { return HasIntegerProperty(AName); }
  bool HasColorProperty(std::string_view AName) const { return HasIntegerProperty(AName); }
  int32_t GetIntegerPropertyValue(std::string_view AName) const;
  const TdxString& GetStringPropertyValue(std::string_view AName) const;
  bool GetBoolPropertyValue(std::string_view AName) const { return GetIntegerPropertyValue(AName) != 0; }
  // A colour 0x00BBGGRR, opaque; the top byte is ignored.
  TdxAlphaColor GetColorPropertyValue(std::string_view AName) const;

private:
  std::map<std::string, TdxRtfShapePropertyValue, std::less<>> FValues;
};

// Whether values of AName are read as integers (letter case aside).
bool IsRtfIntegerShapeProperty(std::string_view AName);
