// Each test folder's precompiled headers are made with this file (kvf_add_test).
