/*
 * Hands url unchanged to the platform's opener when the registered OpenWebsite runs.
 */
#include "framework/UrlOpener.h"

#include "platform/core/Application.h"

namespace Vantorel {

void UrlOpener::registerOps(plat::OpTable<UrlOpener>& t) { t.add("OpenWebsite", &UrlOpener::OpenWebsite); }

void UrlOpener::OpenWebsite() { plat::Application::openUrl(url); }

}  // namespace Vantorel
