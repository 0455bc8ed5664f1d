#pragma once

/// Asks whether to keep this device's game or to take the one that the account already has, and
/// hands the answer to the cloud save. `isFacebook` is false after a Google sign-in.
void showQuestionDialogChooseAccount(bool isFacebook);
