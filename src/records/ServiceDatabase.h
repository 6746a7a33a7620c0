#pragma once

namespace records {

// Gives every service object made after this call its database manager (the service hooks'
// createDatabase and deleteDatabase). Called once at program start.
void installServiceDatabase();

} // namespace records
