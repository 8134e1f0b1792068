#pragma once

namespace tandril::content {

/// Makes every scene and packaged model known by its name.
void RegisterContent();

}  // namespace tandril::content
