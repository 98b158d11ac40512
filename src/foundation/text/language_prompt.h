// What is shown when switching the language has failed. Its texts are built in, since the term store is what failed.
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/scene_object.h"

namespace Vyperon {

// Fills the TextWidget beside it whenever it is enabled.
class LanguageSwitchingFailurePrompt final : public Component {
public:
    VY_NESTED_ENUM(EType, int, Context, Again, ApplicationQuit);

    EType Type = EType::Context;
    VY_FIELDS(Type)

    // English for a language that has no such text.
    std::string GetContext(std::string_view language) const;
    std::string GetContext() const;

    void OnEnabled() override;
};

// Marks an object whose text is a term.
class TermLocalizationSetter final : public Component {};

} // namespace Vyperon
