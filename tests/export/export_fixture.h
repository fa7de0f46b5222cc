#pragma once
// Test support for the exports: a scripted file-name answer that records what it was asked.

#include <memory>
#include <vector>

#include "export/save_dialog.h"
#include "support/modal.h"

namespace exporting::testing {

// Answers every save dialog with `answer` and keeps the requests.
struct ScriptedAsk {
    QString answer;
    std::shared_ptr<std::vector<SaveRequest>> requests =
        std::make_shared<std::vector<SaveRequest>>();

    AskFileName function() const
    {
        return [answer = answer, requests = requests](QWidget*, const SaveRequest& request) {
            requests->push_back(request);
            return answer;
        };
    }
};

// The modal answerers are shared with the other layers' tests.
using test_support::MessageBoxSeen;
using test_support::ModalAnswerer;

}  // namespace exporting::testing
