#pragma once

#include "Engine/Prelude.h"

class AllBase_So;

// Answers whether one base has reached a level.
class BaseVerification : public Component {
public:
    Ref<AllBase_So> allBase_So;
    std::string BaseName;
    int BaseLevel = 0;

    bool IsValidation() const;
};
