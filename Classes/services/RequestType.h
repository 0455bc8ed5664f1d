#pragma once

/// The kind of a request to friends. Java receives the number.
enum class RequestType {
    SendLife = 0,
    AskLife = 1,
    AskHelpSpringGate = 2,
    AskHelpAutumnGate = 3,
    AskHelpWinterGate = 4,
    AcceptHelpSpringGate = 5,
    AcceptHelpAutumnGate = 6,
    AcceptHelpWinterGate = 7,
    /// Only marks a row of the inbox; never sent.
    ReceivedLife = 8,
};
