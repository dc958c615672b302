// A translator of the core's texts for tests: the texts it is given, by context and English
// text, installed for as long as it lives.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "ports/text_translator.h"

namespace tessaron {

class FakeTextTranslator : public TextTranslator {
public:
    explicit FakeTextTranslator(std::map<std::pair<std::string, std::string>, std::string> texts)
        : texts_(std::move(texts)) {
        InstallTextTranslator(this);
    }
    ~FakeTextTranslator() override { InstallTextTranslator(nullptr); }

    std::string Translate(const char* context, const char* text) const override {
        const auto it = texts_.find({context, text});
        return it == texts_.end() ? std::string() : it->second;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> texts_;
};

}  // namespace tessaron
