#pragma once

// Casts for the hot paths of layout, where nearly every object is of one common class: a
// type test compares type names along the class hierarchy, so the common class is told
// by its exact type first and only the rest are cast.

#include <type_traits>
#include <typeinfo>

// The object as TTarget, none for the common class, which is not a TTarget.
template <class TTarget, class TCommon, class TObject>
TTarget* CastUnlessCommon(TObject* AObject) {
  static_assert(!std::is_base_of_v<std::remove_cv_t<TTarget>, TCommon>, "the common class must not be a target");
  if (!AObject || typeid(*AObject) == typeid(TCommon)) return nullptr;
  return dynamic_cast<TTarget*>(AObject);
}

// The object as TTarget, the common class, which is a TTarget, without the cast.
template <class TTarget, class TCommon, class TObject>
TTarget* CastCommonFirst(TObject* AObject) {
  static_assert(std::is_base_of_v<std::remove_cv_t<TTarget>, TCommon>, "the common class must be a target");
  if (AObject && typeid(*AObject) == typeid(TCommon)) return static_cast<TCommon*>(AObject);
  return dynamic_cast<TTarget*>(AObject);
}
