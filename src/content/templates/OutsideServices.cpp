/*
 * Creates the suite, remote configuration, attribution and store objects, in that order; the
 * store's catalogue comes from the service settings, whose errors are thrown after the first three
 * are made.
 */
#include "content/templates/ServiceSettings.h"
#include "content/templates/ServiceTemplates.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalStore.h"

namespace content {

void AddOutsideServices() {
    AddLocalSuite();
    Object::Create("LocalRemoteConfig").Add<LocalRemoteConfig>();
    Object::Create("LocalAttribution").Add<LocalAttribution>();
    Object::Create("LocalStore").Add<LocalStore>().catalogue = ServiceSettings::Load().catalogue;
}

}  // namespace content
