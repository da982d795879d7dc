#pragma once

namespace Brimo {

/// A control that edits one number.
class IField {
public:
    virtual ~IField() = default;

    virtual float GetValue() const = 0;
    virtual void SetValue(float amount) = 0;
};

}  // namespace Brimo
