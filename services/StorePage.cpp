/*
 * Joins the parts without a separator, so the configured address must already end where the
 * identifier starts.
 */
#include "services/StorePage.h"

#include "platform/core/Application.h"
#include "platform/services/DeviceServices.h"

std::string StorePage::address() {
  return plat::DeviceServices::current().settings().storeDetailsAddress + plat::Application::identifier();
}
