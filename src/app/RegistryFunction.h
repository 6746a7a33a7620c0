#pragma once

// Stateless registry helpers shared by the service object and the trace collectors.
class RegistryFunction {
public:
};
