// Fills a sprite in from one edge over the effect's time.
// u_direction: 0 rightwards, 1 leftwards, 2 upwards, 3 downwards.
// u_algorithm: what is not filled yet is 0 a faint ghost, 1 dark grey, 2 invisible.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform int u_direction;
uniform int u_algorithm;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_local;
varying float v_progress;

const float softness = 0.02;

// From 0 at the edge where the effect starts to 1 at the opposite one.
float along() {
    float place = u_direction < 2 ? v_local.x : v_local.y;
    return u_direction == 1 || u_direction == 3 ? 1.0 - place : place;
}

vec4 unfilled(vec4 color) {
    if (u_algorithm == 1)
        return vec4(vec3(dot(color.rgb, vec3(0.15, 0.29, 0.06))), color.a);
    return u_algorithm == 2 ? vec4(0.0) : color * 0.25;
}

void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
    float front = v_progress * (1.0 + softness);
    gl_FragColor = mix(color, unfilled(color), smoothstep(front - softness, front, along())) * v_color;
}
