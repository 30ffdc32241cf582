// Headless fakes of the platform layer for tests.
