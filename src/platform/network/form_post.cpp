/*
 * Collects form fields, posts them and keeps either the reply or a failure mark. PostRequest sends
 * a copy of the fields, so one added while it waits is not part of that post, and the fields stay
 * for the next one.
 */
#include "platform/network/form_post.h"

#include <algorithm>
#include <stdexcept>

namespace tandril {

void MKNetwork::AddKeyValue(const std::string& key, const std::string& value) {
    if (std::ranges::any_of(keyValues.fields, [&](const auto& field) { return field.first == key; })) {
        throw std::invalid_argument("MKNetwork: the key \"" + key + "\" has already been added");
    }
    keyValues.AddField(key, value);
}

Routine MKNetwork::PostRequest() {
    const HttpRequestPtr request = HttpRequest::Post(baseURL, ConstructPostData());
    request->Send();
    while (!request->IsDone()) co_await NextFrame{};
    // Set anew by each post, so a success clears an earlier failure. Before the first post ends it
    // is false, which does not mean that a reply has arrived.
    isError = request->Failed();
    if (!isError) downloadResponse = request->Body();
}

}  // namespace tandril
