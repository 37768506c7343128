#pragma once

#include <QString>
#include <functional>

// Runs a command and closes the status log window it shows; returns the log's text.
QString statusLogOf(const std::function<void()>& command);
